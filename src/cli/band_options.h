#pragma once

#include "band/band_input.h"
#include "cli/usage_error.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <optional>

// The settings of a design for a band as typed; unset ones take the design
// window's defaults (7 points, a 75 Ω quarter-wave section on 50 Ω, SWR limit
// 2, goal F/B, F/B floor 10 dB, a reflector).
struct BandOptionTexts {
    std::optional<QString> low, high; // MHz
    std::optional<QString> points;
    std::optional<BandFeed> feed; // --feed qw or direct
    std::optional<QString> z0, zq, swr;
    std::optional<BandGoal> goal; // --goal fb or gain
    std::optional<QString> min_fb;
    bool director = false;
    int budget = 0; // candidates at most; 0: the default
};

// The largest --budget taken: a million candidates would keep the solver
// busy for days.
inline constexpr int kMaxBandBudget = 1000000;

// The options only a design for a band takes (--points, --z0 and --zq are
// shared with sweep and are the parser's own).
QList<QCommandLineOption> band_design_options();

// The command's name on the command line.
inline constexpr char kDesignBandCommand[] = "design-band";

// Whether a command takes --low and --high: design-band needs them, bands
// refuses them (each of its frequencies names its band), tolerance takes
// them or the amateur band holding the design frequency.
enum class BandEdges { Required, Refused, Optional };

// Reads the band options from a parsed command line. Words that are not one
// of the choices and numbers that are not numbers are usage errors, as are
// options that do not go with the others (--zq with --feed direct, --min-fb
// without --goal gain).
std::optional<UsageError> read_band_options(const QCommandLineParser& parser, BandEdges band_edges,
                                            BandOptionTexts& texts);

// The words of --feed and --goal for a choice, as the results name it too.
QString feed_word(BandFeed feed);
QString goal_word(BandGoal goal);

// The names of the band options that were given, for a command that takes none.
QStringList given_band_options(const QCommandLineParser& parser);

// The input from the texts (already read as numbers and words), with the
// band's edges and the wire radius given.
BandInput band_input_of(const BandOptionTexts& texts, double low, double high, double radius);
