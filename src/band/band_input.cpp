#include "band/band_input.h"

#include "base/number_forms.h"

#include <QStringList>
#include <cmath>

namespace {

void check_positive(QList<BandProblem>& problems, BandField field, double value, const QString& name,
                    const QString& unit)
{
    if (!std::isfinite(value))
        problems.append({field, QStringLiteral("%1 must be a finite number.").arg(name)});
    else if (value <= 0)
        problems.append({field, QStringLiteral("%1 must be above 0 %2.").arg(name, unit)});
}

} // namespace

QList<BandProblem> check_band_input(const BandInput& input)
{
    QList<BandProblem> problems;
    check_positive(problems, BandField::Low, input.low, QStringLiteral("The band's low edge"), QStringLiteral("MHz"));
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
    if (input.goal == BandGoal::Gain && !std::isfinite(input.min_fb))
        problems.append({BandField::MinFb, QStringLiteral("The F/B floor must be a finite number of dB.")});
    check_positive(problems, BandField::Radius, input.radius, QStringLiteral("The wire radius"), QStringLiteral("m"));
    return problems;
}

QString band_problems_text(const QList<BandProblem>& problems)
{
    QStringList lines;
    for (const BandProblem& problem : problems)
        lines << problem.sentence;
    return lines.join(QLatin1Char('\n'));
}
