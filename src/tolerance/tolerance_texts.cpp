/*
 * Turns typed strings into the numbers of a ToleranceInput and gathers a sentence for each string
 * that fails. Each text is trimmed and parsed strictly; counts are then range-checked and
 * tolerances converted to metres before they are stored. The fields are read independently, so one
 * call reports every unreadable text, and a field that fails to parse leaves the input's earlier
 * value in place, except the target F/B, which is cleared.
 */
#include "tolerance/tolerance_texts.h"

#include "base/number_forms.h"
#include "tolerance/tolerance_engine.h"

#include <cmath>
#include <limits>

namespace {

// The text as a number into `out`; a sentence when it is none.
bool read_number(const QString& text, const QString& what, double& out, QStringList& problems)
{
    const std::optional<double> value = strict_number(text.trimmed());
    if (!value || !std::isfinite(*value)) {
        problems << QStringLiteral("%1 must be a number, not \"%2\".").arg(what, text);
        return false;
    }
    out = *value;
    return true;
}

// A whole number from 0 up to `highest`.
bool read_whole(const QString& text, const QString& what, double highest, double& out, QStringList& problems)
{
    double value = 0;
    if (!read_number(text, what, value, problems))
        return false;
    // The test runs while the value is still a double: 2.5 fails the floor test, and a seed above
    // the quint32 range is refused before it is cast.
    if (value != std::floor(value) || value < 0 || value > highest) {
        problems << QStringLiteral("%1 must be a whole number from 0 to %2.").arg(what, general_text(highest));
        return false;
    }
    out = value;
    return true;
}

} // namespace

double tolerance_from_text_units(double value, LengthUnits units)
{
    // 2.5 mm becomes 0.0025 m.
    return units == LengthUnits::Metres ? value / 1000 : value * kMetresPerInch;
}

double tolerance_in_text_units(double metres, LengthUnits units)
{
    return units == LengthUnits::Metres ? metres * 1000 : metres / kMetresPerInch;
}

QStringList read_tolerance_texts(const ToleranceTexts& texts, ToleranceInput& input)
{
    QStringList problems;
    BandInput& band = input.band;
    double points = band.points, samples = input.samples, seed = input.seed;
    read_number(texts.low, QStringLiteral("The band's low edge"), band.low, problems);
    read_number(texts.high, QStringLiteral("The band's high edge"), band.high, problems);
    if (read_whole(texts.points, QStringLiteral("The band's points"), kMaxBandPoints, points, problems))
        band.points = int(points);
    read_number(texts.z0, QStringLiteral("Z0"), band.z0, problems);
    // Zq is read for the quarter-wave feed alone, so a bad text there does not block another feed.
    if (band.feed == BandFeed::QuarterWave)
        read_number(texts.zq, QStringLiteral("Zq"), band.zq, problems);
    read_number(texts.swr, QStringLiteral("The SWR limit"), band.swr_limit, problems);
    if (read_whole(texts.samples, QStringLiteral("The number of builds"), kMaxToleranceSamples, samples, problems))
        input.samples = int(samples);
    if (read_whole(texts.seed, QStringLiteral("The seed"), std::numeric_limits<quint32>::max(), seed, problems))
        input.seed = quint32(seed);
    double side = 0, position = 0;
    if (read_number(texts.side, QStringLiteral("The sides' tolerance"), side, problems))
        input.errors.side = tolerance_from_text_units(side, texts.units);
    if (read_number(texts.position, QStringLiteral("The boom positions' tolerance"), position, problems))
        input.errors.position = tolerance_from_text_units(position, texts.units);
    // Cleared first, so an empty text cannot leave the target of an earlier reading behind.
    input.target_fb.reset();
    double target = 0;
    if (!texts.target_fb.trimmed().isEmpty()
        && read_number(texts.target_fb, QStringLiteral("The target F/B"), target, problems))
        input.target_fb = target;
    // The checks wait until every text has parsed, since otherwise they would judge values left
    // over from before.
    if (problems.isEmpty())
        problems = tolerance_problems(input);
    return problems;
}
