/*
 * Turns a band design's input, progress and result into the sentences and table rows shown to the
 * user. Small helpers fix the number formats, and the public functions fill sentence patterns with
 * them. Decimals for frequencies come from the spacing of the points: the input's edges and count
 * before a design exists, the evaluated points afterwards. Nothing is kept between calls, so each
 * text depends only on its arguments.
 */
#include "band/band_text.h"

#include "base/counted.h"
#include "base/number_forms.h"

#include <algorithm>
#include <cmath>

namespace {

// Decimals enough to tell apart frequencies this far apart: three (the kHz)
// for any usual band, down to the hertz the band's points are taken to.
int decimals_for_step(double step)
{
    // Written as a negation so that a NaN step, like zero or a negative one, also falls back to
    // three decimals.
    if (!(step > 0) || step >= 0.002)
        return 3;
    // Half the step sets the precision, so that neighbouring points do not round to the same text:
    // a step of 0.0005 MHz gives -log10(0.00025) = 3.6, hence 4 decimals. Steps near a hertz stop
    // at 6.
    return std::clamp(int(std::ceil(-std::log10(step / 2))), 3, 6);
}

int points_decimals(const QList<BandPoint>& points)
{
    // The first gap stands for all of them, as the band's points are evenly spaced; a single point
    // has no gap to measure.
    return points.size() < 2 ? 3 : decimals_for_step(points[1].frequency - points[0].frequency);
}

QString ohms(double z)
{
    return general_text(z) + QStringLiteral(" Ω");
}

QString goal_value_name(BandGoal goal)
{
    return goal == BandGoal::FrontToBack ? QStringLiteral("lowest F/B") : QStringLiteral("lowest gain");
}

// Must pick the same quantity as goal_value_name(), as band_progress_text() prints the two
// together. F/B is a ratio in dB, gain is in dBi.
QString goal_value_text(BandGoal goal, const BandFigures& f)
{
    return goal == BandGoal::FrontToBack ? two_decimals(f.lowest_fb) + QStringLiteral(" dB")
                                         : two_decimals(f.lowest_gain) + QStringLiteral(" dBi");
}

} // namespace

int band_frequency_decimals(const BandInput& input)
{
    // Seven points have six gaps: 14.0 to 14.35 MHz gives 0.35 / 6 = 0.058, so three decimals. The
    // floor of 1 avoids dividing by zero for a single point.
    return decimals_for_step((input.high - input.low) / std::max(1, input.points - 1));
}

QString two_decimals(double value)
{
    return QString::number(value, 'f', 2);
}

QString band_swr_text(double swr)
{
    return std::isinf(swr) ? QStringLiteral("∞") : two_decimals(swr);
}

QString swr_heading(const BandInput& input)
{
    if (input.feed == BandFeed::Direct)
        return QStringLiteral("SWR %1").arg(ohms(input.z0));
    return QStringLiteral("SWR %1 via λ/4 %2").arg(ohms(input.z0), ohms(input.zq));
}

QString band_input_text(const BandInput& input)
{
    const QString feed = input.feed == BandFeed::Direct
        ? QStringLiteral("fed directly on %1").arg(ohms(input.z0))
        : QStringLiteral("fed through a %1 quarter-wave section on %2").arg(ohms(input.zq), ohms(input.z0));
    const QString goal = input.goal == BandGoal::FrontToBack
        ? QStringLiteral("goal: F/B across the band")
        : QStringLiteral("goal: gain across the band with F/B at least %1 dB").arg(general_text(input.min_fb));
    // Each arg() call fills the lowest-numbered places still open, so the calls must stay in this
    // order: the two edges, the point count, then the remaining four texts.
    return QStringLiteral("%1 to %2, %3 points; %4; %5; SWR limit %6; %7")
        .arg(QString::number(input.low, 'f', band_frequency_decimals(input)),
             mhz_text(input.high, band_frequency_decimals(input)))
        .arg(input.points)
        .arg(input.director ? QStringLiteral("director") : QStringLiteral("reflector"), feed,
             general_text(input.swr_limit), goal);
}

QString band_installation_text(const BandInput& input, bool angle_found)
{
    const Installation& installation = input.installation;
    if (installation.plain())
        return QStringLiteral("in free space with lossless wire");
    QString text = QStringLiteral("as installed: ") + installation_summary(installation);
    // An installation that is neither plain nor over a ground gets its summary alone, since no
    // take-off angle is sought for it.
    if (installation.over_ground())
        text += angle_found
            ? QStringLiteral("; gains at the take-off angle, %1° elevation").arg(general_text(input.elevation))
            : QStringLiteral("; gains at the take-off angle");
    return text;
}

QString band_design_text(const QuadDesign& d)
{
    return QStringLiteral("driven half side %1 m, second half side %2 m, spacing %3 m")
        .arg(general_text(d.driven), general_text(d.second), general_text(d.spacing));
}

QString worst_values_text(const BandFigures& f)
{
    // Must come first: figures that are not computed still hold zeros, which would read as real
    // values.
    if (!f.computed)
        return QStringLiteral("not computed: the solver gave no finite numbers for it");
    const int decimals = points_decimals(f.points);
    return QStringLiteral("lowest F/B %1 dB at %2; lowest gain %3 dBi at %4; highest SWR %5 at %6")
        .arg(two_decimals(f.lowest_fb), mhz_text(f.lowest_fb_frequency, decimals), two_decimals(f.lowest_gain),
             mhz_text(f.lowest_gain_frequency, decimals), band_swr_text(f.highest_swr),
             mhz_text(f.highest_swr_frequency, decimals));
}

QString verdict_text(const BandDesignResult& result)
{
    const BandInput& input = result.input;
    const BandFigures& f = result.figures;
    const bool gain = input.goal == BandGoal::Gain;
    const QString limits = gain ? QStringLiteral("SWR at most %1 and F/B at least %2 dB")
                                      .arg(general_text(input.swr_limit), general_text(input.min_fb))
                                : QStringLiteral("SWR at most %1").arg(general_text(input.swr_limit));
    if (result.meets_limits)
        return QStringLiteral("It meets %1 at all %2 points.").arg(limits).arg(f.points.size());
    // The SWR is named even when only the F/B floor is missed, so under the gain goal both values
    // have to be read against the limits.
    QString misses =
        QStringLiteral("highest SWR %1 at %2")
            .arg(band_swr_text(f.highest_swr), mhz_text(f.highest_swr_frequency, points_decimals(f.points)));
    if (gain)
        misses += QStringLiteral(", lowest F/B %1 dB").arg(two_decimals(f.lowest_fb));
    return QStringLiteral("No design found meets %1 at every point; this is the closest: %2.").arg(limits, misses);
}

QString band_progress_text(const BandProgress& p)
{
    QString text =
        QStringLiteral("%1 of at most %2 tried").arg(p.candidates).arg(counted(p.budget, "candidate", "candidates"));
    // Until a best design with figures exists, there is only the count to show.
    if (!p.has_best || !p.best.computed)
        return text;
    if (p.best_meets_limits)
        return text
            + QStringLiteral("; best so far: %1 %2").arg(goal_value_name(p.goal), goal_value_text(p.goal, p.best));
    return text
        + QStringLiteral("; none within the limits yet, the closest reaches SWR %1")
              .arg(band_swr_text(p.best.highest_swr));
}

QString impedance_two_decimals(std::complex<double> z)
{
    // The sign is written apart from the magnitude, so that it stands before the j: an imaginary
    // part of -18.6 becomes "- j18.60".
    return QStringLiteral("%1 %2 j%3")
        .arg(two_decimals(z.real()), z.imag() < 0 ? QStringLiteral("-") : QStringLiteral("+"),
             two_decimals(std::fabs(z.imag())));
}

QList<QStringList> band_table(const BandDesignResult& result)
{
    // Decides the column count for the whole table: five columns, or nine when the earlier model
    // has computed figures.
    const bool before = result.has_before && result.before_figures.computed;
    QStringList header{QStringLiteral("MHz"), QStringLiteral("R + jX Ω"), swr_heading(result.input),
                       QStringLiteral("Gain dBi"), QStringLiteral("F/B dB")};
    if (before)
        header << QStringLiteral("Before: R + jX Ω") << QStringLiteral("SWR") << QStringLiteral("Gain dBi")
               << QStringLiteral("F/B dB");
    QList<QStringList> rows{header};
    // Yields four cells in the order of the header's columns after MHz; the same order serves the
    // design and the model before, so a change here must be made in both header parts.
    auto cells = [](const BandPoint& p) {
        return QStringList{impedance_two_decimals(p.z), band_swr_text(p.swr), two_decimals(p.forward_gain),
                           two_decimals(p.front_to_back)};
    };
    const QList<BandPoint>& points = result.figures.points;
    for (qsizetype i = 0; i < points.size(); ++i) {
        QStringList row{QString::number(points[i].frequency, 'f', points_decimals(points))};
        row << cells(points[i]);
        // The two sets are paired by index rather than by frequency, which relies on both having
        // been evaluated at the same band points. The bound guards against a shorter earlier set.
        if (before && i < result.before_figures.points.size())
            row << cells(result.before_figures.points[i]);
        rows << row;
    }
    return rows;
}
