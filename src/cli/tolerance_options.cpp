/*
 * Declares the options of the tolerance command and reads them into a ToleranceOptions that
 * already holds the defaults. Each reader leaves its target untouched when the option is absent,
 * and the first bad value ends the reading with a usage error. Numbers are checked in a wide type
 * before they are narrowed into the settings.
 */
#include "cli/tolerance_options.h"

#include "base/number_forms.h"
#include "base/quoted.h"
#include "cli/given_options.h"
#include "cli/number_option.h"

#include <cmath>
#include <limits>

namespace {

// A whole number from `lowest` to `highest`.
std::optional<UsageError> read_whole(const QCommandLineParser& parser, const QString& name, qlonglong lowest,
                                     qlonglong highest, qlonglong& out)
{
    // Not given: the caller's value stands, which is how the defaults survive.
    if (!parser.isSet(name))
        return std::nullopt;
    bool whole = false;
    const QString text = parser.value(name);
    const qlonglong value = text.toLongLong(&whole);
    // toLongLong refuses an empty text, a fraction such as 2.5 and a number too large for its
    // type, so these get the same message as a whole number out of range.
    if (!whole || value < lowest || value > highest)
        return UsageError{QStringLiteral("The value %1 of --%2 is not a whole number from %3 to %4.")
                              .arg(quoted(text), name)
                              .arg(lowest)
                              .arg(highest)};
    out = value;
    return std::nullopt;
}

// A finite number, at least 0 when `not_negative`.
std::optional<UsageError> read_number(const QCommandLineParser& parser, const QString& name, bool not_negative,
                                      double& out)
{
    double value = 0;
    // Goes through a local value, so that out changes only after every check has passed.
    if (auto e = finite_number_option(parser, name, value))
        return e;
    if (!parser.isSet(name))
        return std::nullopt;
    // Zero is allowed and means no error of that kind; -5 is refused, because the tolerance
    // already counts in both directions.
    if (not_negative && value < 0)
        return UsageError{QStringLiteral("The value %1 of --%2 is negative: it is how far off a builder may be, "
                                         "either way.")
                              .arg(quoted(parser.value(name)), name)};
    out = value;
    return std::nullopt;
}

} // namespace

QList<QCommandLineOption> tolerance_options()
{
    // The defaults named in these texts are written by hand and must be kept in step with the
    // initial values in ToleranceOptions.
    return {
        {"samples", "tolerance: the number of random builds (default 200).", "N"},
        {"seed", "tolerance: the random builds' seed; the same seed gives the same builds (default 1).", "N"},
        {"side-mm", "tolerance: each loop's side is cut within this many mm either way (default 5).", "mm"},
        {"position-mm", "tolerance: each loop sits within this many mm of its boom position (default 20).", "mm"},
        {"distribution",
         "tolerance: uniform (any error within the tolerance alike, the default) or normal (a standard "
         "deviation of half the tolerance).",
         "uniform|normal"},
        {"target-fb",
         "tolerance: the lowest F/B over the band a build must keep, in dB (default: 3 dB below the design's "
         "own).",
         "dB"},
    };
}

QStringList given_tolerance_options(const QCommandLineParser& parser)
{
    // Built from the same list that the parser is given, so an option added there is found here
    // too.
    return given_options(parser, tolerance_options());
}

// Values are stored as they are read, so after an error the options may be partly changed and
// should not be used.
std::optional<UsageError> read_tolerance_options(const QCommandLineParser& parser, ToleranceOptions& options)
{
    // Held as qlonglong while they are checked: a seed of 4294967296 is then refused, where an
    // early cast to quint32 would have turned it into 0.
    qlonglong samples = options.samples;
    qlonglong seed = options.seed;
    if (auto e = read_whole(parser, QStringLiteral("samples"), 1, kMaxToleranceSamples, samples))
        return e;
    if (auto e = read_whole(parser, QStringLiteral("seed"), 0, std::numeric_limits<quint32>::max(), seed))
        return e;
    // Both casts keep the value, since the range checks have passed.
    options.samples = int(samples);
    options.seed = quint32(seed);
    if (auto e = read_number(parser, QStringLiteral("side-mm"), true, options.side_mm))
        return e;
    if (auto e = read_number(parser, QStringLiteral("position-mm"), true, options.position_mm))
        return e;
    double target = 0;
    if (auto e = read_number(parser, QStringLiteral("target-fb"), false, target))
        return e;
    // Set only when given, because an empty target_fb means that the target follows from the
    // design; storing the local 0 would ask for 0 dB instead. A negative target is accepted.
    if (parser.isSet(QStringLiteral("target-fb")))
        options.target_fb = target;
    if (parser.isSet(QStringLiteral("distribution"))) {
        const QString word = parser.value(QStringLiteral("distribution"));
        // The comparison is exact and case-sensitive, so "Normal" is refused.
        if (word == u"uniform")
            options.distribution = ErrorDistribution::Uniform;
        else if (word == u"normal")
            options.distribution = ErrorDistribution::Normal;
        else
            return UsageError{QStringLiteral("--distribution is uniform or normal, not %1.").arg(quoted(word))};
    }
    return std::nullopt;
}
