#pragma once

#include "base/quoted.h"
#include "cli/band_options.h"
#include "cli/batch_options.h"
#include "cli/installation_options.h"
#include "model/box_table.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// An input box's option: its key, "The frequency in MHz (the "Frequency Mhz" box)."
QCommandLineOption box_option(Box box);

// Every option of the command line, in the parser that reads them.
struct BatchParser {
    QCommandLineParser parser;
    QList<QCommandLineOption> options; // every option, as added to the parser
    QCommandLineOption frequency = box_option(Box::Text9);
    QCommandLineOption radius = box_option(Box::Text12);
    QCommandLineOption driven = box_option(Box::Text5);
    QCommandLineOption second = box_option(Box::Text6);
    QCommandLineOption spacing = box_option(Box::Text7);
    QCommandLineOption open{"open", "Take the model from a .nec model file, as File > Open File does.", "file"};
    QCommandLineOption precalc{"precalc", "Starting dimensions from the frequency, as the Pre-calc button gives them."};
    QCommandLineOption save{"save", "Save the final model, as File > Save File does.", "file"};
    QCommandLineOption exporting{"export",
                                 "Write the final model for other NEC-2 programs, as File > Export does (with "
                                 "sweep: the sweep's frequencies).",
                                 "file"};
    QCommandLineOption touchstone{"touchstone", "sweep: write the modelled S11 on Z0 as a Touchstone .s1p file.",
                                  "file"};
    QCommandLineOption measured{"measured",
                                "sweep: a measured Touchstone .s1p file of the antenna as built, set beside the model, "
                                "with how much to trim the driven loop.",
                                "file"};
    QCommandLineOption units{"units", "sheet, sweep --measured: lengths in metres or feet-inches (default metres).",
                             "units"};
    QCommandLineOption allowance{"allowance", "sheet: extra wire per loop for the joint in metres (default 0.10).",
                                 "m"};
    QCommandLineOption overhang{"overhang", "sheet: spreader beyond the wire in metres (default 0).", "m"};
    QCommandLineOption cable_vf{"cable-vf", "sheet: velocity factor of the matching cable (default 0.66).", "VF"};
    QCommandLineOption wire_vf{"wire-vf", "sheet: velocity factor of insulated wire (default 1).", "VF"};
    QCommandLineOption pdf{"pdf", "sheet: also save the sheet as an A4 PDF, as the build sheet window does.", "file"};
    QCommandLineOption workdir{
        "workdir", "Folder for the solver's scratch files i.txt and o.txt (default: the current folder).", "dir"};
    QCommandLineOption json{"json", "Print the result as one JSON object."};
    QCommandLineOption csv{"csv", "Print the result as CSV with a header row."};
    QCommandLineOption start{"start", "sweep: first frequency in MHz (default: 2.5 % below the design frequency).",
                             "MHz"};
    QCommandLineOption stop{"stop", "sweep: last frequency in MHz (default: 2.5 % above the design frequency).", "MHz"};
    QCommandLineOption points{
        "points", "sweep: number of frequencies (default 41, at most 500); design-band: of the band (default 7).", "N"};
    QCommandLineOption z0{"z0", "sweep, pattern, design-band: reference impedance for the SWR in ohms (default 50).",
                          "ohms"};
    QCommandLineOption zq{
        "zq", "sweep, pattern, design-band, sheet: impedance of the quarter-wave section in ohms (default 75).",
        "ohms"};
    QCommandLineOption band{"band",
                            "sweep, pattern: the band fed, by its design frequency in MHz, of an --open file of "
                            "several bands (default: the first band).",
                            "MHz"};
    QCommandLineOption command{"command", "bands: the command run for every frequency (default fb-ref-all).",
                               "command"};
    QCommandLineOption jobs{QStringList{"j", "jobs"},
                            "bands: frequencies designed at once (default: the number of cores).", "N"};
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();
    InstallationOptionSet installation;

    BatchParser();

    // The commands COMMAND may name, for the usage text.
    static QString command_list();
    // What --help says above the options.
    static QString description();
};

// The checks every command's options go through; each gives the sentence of
// the first thing wrong, or nothing.
// The option's text when it is a finite decimal number, as a box would take it.
std::optional<QString> number_option(const QCommandLineParser& parser, const QCommandLineOption& option,
                                     std::optional<UsageError>& error);
std::optional<UsageError> reject_options(const BatchParser& p, const QList<const QCommandLineOption*>& options,
                                         const QString& why);
// A design-for-band option given to a command that takes none.
std::optional<UsageError> reject_band_options(const QCommandLineParser& parser, const QString& whose);
// design-band designs as installed with --as-installed only, as the design
// commands do; an installation option without it would change nothing.
std::optional<UsageError> reject_installation_without_as_installed(const BatchParser& p);
// A file or folder option's value as an absolute path.
std::optional<UsageError> path_option(const QCommandLineParser& parser, const QCommandLineOption& option,
                                      QString& path);
// The first argument that is a negative number standing on its own (not the
// value of an option before it), which the parser would take for options
// ("-7" as "-7"'s short options); nothing when there is none.
std::optional<QString> negative_number_argument(const QStringList& arguments, const QList<QCommandLineOption>& options);
