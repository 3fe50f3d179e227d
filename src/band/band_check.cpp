/*
 * Checks the numbers of a band design and, for typed input, reads them from text first.
 * read_band_texts() fills the input field by field, then passes it to check_band_input() and
 * merges the two lists so that a field is reported once. The check of the installation comes last
 * and only for input with no other problem, because it builds a design from those numbers.
 */
#include "band/band_check.h"

#include "band/band_space.h"
#include "base/number_forms.h"
#include "design/installation_check.h"

#include <algorithm>
#include <cmath>

namespace {

// Tests for a finite number first: a NaN compares false with everything, so the test against 0
// alone would let it through.
void check_positive(QList<BandProblem>& problems, BandField field, double value, const QString& name,
                    const QString& unit)
{
    if (!std::isfinite(value))
        problems.append({field, QStringLiteral("%1 must be a finite number.").arg(name)});
    else if (value <= 0)
        problems.append({field, QStringLiteral("%1 must be above 0 %2.").arg(name, unit)});
}

// The text as a number, or a problem naming the field.
void read_number(QList<BandProblem>& problems, BandField field, const QString& text, const QString& name, double& value)
{
    // A text that cannot be read leaves the value as the caller had it, so the input may hold old
    // and new numbers side by side after a failure.
    const std::optional<double> number = strict_number(text.trimmed());
    if (number && std::isfinite(*number))
        value = *number;
    else
        problems.append(
            {field, QStringLiteral("%1 \"%2\" is not a number.").arg(name, text) + decimal_comma_hint(text)});
}

} // namespace

QList<BandProblem> check_band_input(const BandInput& input)
{
    QList<BandProblem> problems;
    check_positive(problems, BandField::Low, input.low, QStringLiteral("The band's low edge"), QStringLiteral("MHz"));
    // The edges are compared only when the low one is itself valid, so a bad low edge does not
    // bring a misleading sentence about the high one. Edges of 14 and 14 MHz are refused, as the
    // band must have a width.
    if (!std::isfinite(input.high))
        problems.append({BandField::High, QStringLiteral("The band's high edge must be a finite number.")});
    else if (std::isfinite(input.low) && input.low > 0 && input.high <= input.low)
        problems.append(
            {BandField::High,
             QStringLiteral("The band's high edge must be above its low edge (%1 MHz).").arg(general_text(input.low))});
    else if (input.high <= 0)
        problems.append({BandField::High, QStringLiteral("The band's high edge must be above 0 MHz.")});
    if (input.points < 2 || input.points > kMaxBandPoints)
        problems.append({BandField::Points,
                         QStringLiteral("The band's points must be a whole number from 2 to %1 (its edges included).")
                             .arg(kMaxBandPoints)});
    check_positive(problems, BandField::Z0, input.z0, QStringLiteral("The cable's impedance Z0"), QStringLiteral("Ω"));
    if (input.feed == BandFeed::QuarterWave)
        check_positive(problems, BandField::Zq, input.zq, QStringLiteral("The section's impedance Zq"),
                       QStringLiteral("Ω"));
    if (!std::isfinite(input.swr_limit) || input.swr_limit <= 1)
        problems.append({BandField::SwrLimit, QStringLiteral("The SWR limit must be a number above 1.")});
    // Any finite floor will do, 0 and negative ones included, and it matters only when the goal is
    // gain.
    if (input.goal == BandGoal::Gain && !std::isfinite(input.min_fb))
        problems.append({BandField::MinFb, QStringLiteral("The F/B floor must be a finite number of dB.")});
    check_positive(problems, BandField::Radius, input.radius, QStringLiteral("The wire radius"), QStringLiteral("m"));
    if (problems.isEmpty()) {
        // The largest loops the search may try must clear the ground too.
        const QuadDesign largest = design_at(band_space(input).high, input);
        for (const InstallationProblem& problem : installation_problems(largest))
            problems.append({BandField::Installation, problem.sentence});
    }
    return problems;
}

QList<BandProblem> read_band_texts(const BandTexts& texts, BandInput& input)
{
    QList<BandProblem> problems;
    read_number(problems, BandField::Low, texts.low, QStringLiteral("The low edge"), input.low);
    read_number(problems, BandField::High, texts.high, QStringLiteral("The high edge"), input.high);
    // Stays 0 when the text is unreadable. That passes as a whole number and reaches the input,
    // where the range check objects to it; the merge below drops that second problem of the field.
    double points = 0;
    read_number(problems, BandField::Points, texts.points, QStringLiteral("The number of points"), points);
    // The bound also keeps the conversion to int within range: 1e12 is whole but would not fit.
    if (points != std::floor(points) || std::fabs(points) > 1e6)
        problems.append({BandField::Points,
                         QStringLiteral("The number of points \"%1\" is not a whole number.").arg(texts.points)});
    else
        input.points = int(points);
    read_number(problems, BandField::Z0, texts.z0, QStringLiteral("Z0"), input.z0);
    if (input.feed == BandFeed::QuarterWave)
        read_number(problems, BandField::Zq, texts.zq, QStringLiteral("Zq"), input.zq);
    read_number(problems, BandField::SwrLimit, texts.swr_limit, QStringLiteral("The SWR limit"), input.swr_limit);
    if (input.goal == BandGoal::Gain)
        read_number(problems, BandField::MinFb, texts.min_fb, QStringLiteral("The F/B floor"), input.min_fb);
    for (const BandProblem& problem : check_band_input(input)) {
        // Looks through the problems added by this loop too, so when the check has several for one
        // field, only the first is kept.
        const bool has_one = std::any_of(problems.cbegin(), problems.cend(),
                                         [&](const BandProblem& p) { return p.field == problem.field; });
        if (!has_one)
            problems.append(problem);
    }
    return problems;
}
