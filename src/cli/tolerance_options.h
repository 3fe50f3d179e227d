#pragma once

#include "cli/usage_error.h"
#include "tolerance/tolerance_input.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <optional>

// The settings of a tolerance study, read from the command line as numbers
// and choices; unset ones take the defaults (200 builds, seed 1, sides
// within ±5 mm, boom positions within ±20 mm, uniform errors, the F/B
// target 3 dB below the design's own lowest).
struct ToleranceOptions {
    int samples = 200;
    quint32 seed = 1;
    double side_mm = 5;
    double position_mm = 20;
    ErrorDistribution distribution = ErrorDistribution::Uniform;
    std::optional<double> target_fb; // dB
};

// The command's name on the command line.
inline constexpr char kToleranceCommand[] = "tolerance";

// The options only tolerance takes.
QList<QCommandLineOption> tolerance_options();

// Their names that were given, for a command that takes none.
QStringList given_tolerance_options(const QCommandLineParser& parser);

// Reads them: a count or seed that is not a whole number in range, a
// tolerance that is not a number of 0 or more, or a word that is not one of
// the choices, is a usage error.
std::optional<UsageError> read_tolerance_options(const QCommandLineParser& parser, ToleranceOptions& options);
