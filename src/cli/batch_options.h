#pragma once

#include "analysis/length_format.h"
#include "cli/band_options.h"
#include "cli/batch_commands.h"
#include "cli/installation_options.h"
#include "cli/nest_options.h"
#include "cli/tolerance_options.h"
#include "cli/usage_error.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

enum class OutputFormat { Text, Json, Csv };

// The model as the options give it: each text goes into its box exactly as
// if typed there. Unset options leave the box as it was.
struct ModelOptions {
    std::optional<QString> frequency; // Text9, MHz
    std::optional<QString> radius;    // Text12, m
    std::optional<QString> driven;    // Text5, half side, m
    std::optional<QString> second;    // Text6, half side, m
    std::optional<QString> spacing;   // Text7, m
};

// The settings of an analysis as typed; unset ones take the analysis window's
// defaults (the design frequency -2.5 % to +2.5 %, 41 points, 50 and 75 ohms).
struct AnalysisOptionTexts {
    std::optional<QString> start;  // sweep only, MHz
    std::optional<QString> stop;   // sweep only, MHz
    std::optional<QString> points; // sweep only
    std::optional<QString> z0;     // reference impedance, ohms
    std::optional<QString> zq;     // quarter-wave section's impedance, ohms
    std::optional<QString> band;   // the band fed, by its design frequency in MHz
};

// The build sheet's choices as typed; unset ones take the build sheet
// window's defaults (the quarter-wave section's Zq is the analysis's --zq).
struct SheetOptionTexts {
    std::optional<QString> allowance; // m of extra wire per loop
    std::optional<QString> overhang;  // m of spreader beyond the wire
    std::optional<QString> cable_vf;  // the matching cable's velocity factor
    std::optional<QString> wire_vf;   // the loops' wire velocity factor
};

// One command on one model.
struct CommandRequest {
    QString command;                                  // command-line name, e.g. "fb-ref-all"
    AnalysisKind analysis_kind = AnalysisKind::Sweep; // of sweep and pattern
    ModelOptions model;
    AnalysisOptionTexts analysis;
    BandOptionTexts band; // design-band, tolerance
    ToleranceOptions tolerance;
    NestOptions nest; // design-nest, design-band with --elements
    InstallationOptions installation;
    SheetOptionTexts sheet;
    QString open_path; // absolute, empty when not given
    bool precalc = false;
    QString save_path;       // absolute, empty when not given
    QString export_path;     // absolute, empty when not given: the deck for other NEC-2 programs
    QString touchstone_path; // sweep: absolute, empty when not given: the modelled S11 written as .s1p
    QString measured_path;   // sweep: absolute, empty when not given: a measured .s1p to set beside the model
    LengthUnits units = LengthUnits::Metres; // of the lengths in sentences (the trim, the sheet)
    QString pdf_path;                        // sheet: absolute, empty when not given
    QString workdir;                         // absolute
};

// The same design command for several frequencies, each from its Pre-calc model.
struct BandsRequest {
    QString command;
    QStringList frequencies; // as given, in that order
    std::optional<QString> radius;
    InstallationOptions installation; // handed on to every band's run
    int jobs = 1;
    BandOptionTexts band; // with design-band: every band's settings
};

class Subcommand;

struct BatchRequest {
    std::variant<CommandRequest, BandsRequest> what;
    OutputFormat format = OutputFormat::Text;
    const Subcommand* subcommand = nullptr; // the one that parsed it, and runs it
};

// What --help or --version asks to be printed; the program then ends with status 0.
struct Printout {
    QString text;
};

// The program's usage line and its commands, printed after a usage error.
QString usage_text();

// Full help: the usage, the forms of the command line, every option.
QString help_text();

// Takes the command line (program name first, "--batch" already removed).
// Relative paths are taken from the current directory. Neither touches a file
// nor runs anything. The usage and version come from the running
// application's name, arguments()[0] and version.
std::variant<BatchRequest, UsageError, Printout> parse_batch_options(const QStringList& arguments);
