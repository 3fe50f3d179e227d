/*
 * Checks the solver's parsed sweep and pattern reports against what was asked for, then turns them
 * into the figures, drawing points and bands of an AnalysisResult. Both readers take their context
 * from the result itself: model, options and forward_phi must be set before either call, and
 * elevation before take_sweep. The report's size is checked first, then the frequency, then the
 * tables, then that the numbers are finite, so later steps can index and calculate freely. The
 * first mismatch ends the call with its sentence.
 */
#include "analysis/analysis_assembly.h"

#include "analysis/analysis_decks.h"
#include "analysis/matching.h"
#include "nec/deck_builder.h"
#include "nec/takeoff.h"

#include <cmath>

namespace {

// take_pattern demands these row counts exactly: kCutRows for the azimuth table and for the
// vertical one in free space, kUpperPlaneRows for the vertical one over a ground. They must change
// together with the cuts that pattern_deck requests.
constexpr int kCutRows = 361;
constexpr int kUpperPlaneRows = 181;

// Seven significant digits, without trailing zeros: 14.175 stays 14.175 and 14.1234567 becomes
// 14.12346.
QString mhz_7_digits(double f)
{
    return QString::number(f, 'g', 7) + QStringLiteral(" MHz");
}

QString not_finite(double f)
{
    return QStringLiteral("The solver's results at %1 are not finite numbers (NaN or infinity): the model may be "
                          "degenerate, for instance a loop of zero size or loops that touch.")
        .arg(mhz_7_digits(f));
}

// An empty list passes, so take_pattern compares the row counts before it calls this.
bool finite_rows(const QList<PatternRow>& rows)
{
    for (const PatternRow& row : rows)
        if (!std::isfinite(row.gain))
            return false;
    return true;
}

PatternCutResult cut_result(const QList<PatternRow>& rows, bool azimuth, double forward_phi)
{
    PatternCutResult cut;
    cut.rows = rows;
    // In the plane of the boom the angle is phi, growing anticlockwise seen
    // from above. In the vertical plane it is theta, forward at theta -90 for
    // phi 180 and +90 for phi 0; it is drawn so that straight up is on the right.
    const double forward = azimuth ? forward_phi : (forward_phi == 180 ? -90 : 90);
    // In the vertical plane the sign follows forward: forward_phi 180 gives forward -90 and turn
    // 1, forward_phi 0 gives 90 and -1. The azimuth cut turns by -1 whichever way forward points.
    const int turn = azimuth ? -1 : (forward < 0 ? 1 : -1);
    QList<double> angles, gains;
    for (const PatternRow& row : rows) {
        const double angle = azimuth ? row.phi : row.theta;
        angles << angle;
        gains << row.gain;
        cut.polar.append(PolarPoint{drawn_angle(angle, forward, turn), row.gain});
    }
    cut.figures = pattern_figures(angles, gains, forward);
    return cut;
}

// The upper half of the vertical plane over a ground: drawn along the plane,
// with the take-off figures in place of the free-space ones.
PatternCutResult upper_plane_result(const QList<PatternRow>& rows, double forward_phi)
{
    PatternCutResult cut;
    cut.rows = rows;
    for (const PatternRow& row : rows)
        cut.polar.append(PolarPoint{along_plane(row, forward_phi), row.gain});
    return cut;
}

} // namespace

QList<double> sweep_frequencies(const AnalysisOptions& options)
{
    const FrequencySteps steps = linear_steps(options.start, options.stop, options.points);
    QList<double> frequencies;
    // Each frequency is counted from the start rather than added to the one before, so rounding
    // errors do not pile up: start 14, step 0.05 and count 3 give 14, 14.05 and 14.1.
    for (int i = 0; i < steps.count; ++i)
        frequencies << steps.start + i * steps.step;
    return frequencies;
}

QString take_sweep(const QList<FrequencyBlock>& report, AnalysisResult& result)
{
    const AnalysisOptions& options = result.options;
    const QList<double> frequencies = sweep_frequencies(options);
    if (report.size() != frequencies.size())
        return QStringLiteral("The sweep report holds %1 of the %2 frequencies asked for.")
            .arg(report.size())
            .arg(frequencies.size());

    const double forward = result.forward_phi;
    // The boom's two directions are phi 0 and phi 180, so forward 180 gives back 0, and forward 0
    // gives back 180.
    const double back = 180 - forward;
    // The points gather here and reach the result only after the last frequency has passed, so a
    // refused report leaves result.sweep and the bands as they were.
    QList<SweepPoint> sweep;
    for (qsizetype i = 0; i < report.size(); ++i) {
        const FrequencyBlock& block = report[i];
        const double f = frequencies[i];
        if (!same_frequency(block.frequency, f))
            return QStringLiteral("The sweep report's frequency %1 is not the %2 that the deck asks for.")
                .arg(mhz_7_digits(block.frequency), mhz_7_digits(f));
        const double at = result.elevation;
        // A block without tables gives null here instead of an index out of range, and is then
        // refused by the same check as a table that lacks one of the two directions.
        const PatternRow* front = block.tables.isEmpty() ? nullptr : boom_row(block.tables[0], at, forward);
        const PatternRow* rear = block.tables.isEmpty() ? nullptr : boom_row(block.tables[0], at, back);
        if (!block.has_feed || !front || !rear)
            return QStringLiteral("The sweep report lacks the feed impedance or the gains at %1.").arg(mhz_7_digits(f));
        if (!std::isfinite(block.resistance) || !std::isfinite(block.reactance) || !std::isfinite(front->gain)
            || !std::isfinite(rear->gain))
            return not_finite(f);

        SweepPoint point;
        point.frequency = f;
        point.z = {block.resistance, block.reactance};
        point.forward_gain = front->gain;
        point.back_gain = rear->gain;
        // Gains are in decibels, so the ratio is a difference: 7.5 in front and -12.5 behind give
        // 20 dB.
        point.front_to_back = front->gain - rear->gain;
        point.swr = swr(point.z, options.z0);
        // Both the swept and the design frequency go in, because a section that is a quarter wave
        // long at one frequency is not so at another.
        point.swr_matched = swr(quarter_wave_input(point.z, options.zq, f, result.model.frequency), options.z0);
        sweep.append(point);
    }

    // These lists run parallel to frequencies, index by index, as the band searches below need.
    QList<double> swr, matched, fb;
    for (const SweepPoint& point : sweep) {
        swr << point.swr;
        matched << point.swr_matched;
        fb << point.front_to_back;
    }
    result.sweep = sweep;
    result.swr_band = band_below(frequencies, swr, kSwrLimit);
    result.matched_band = band_below(frequencies, matched, kSwrLimit);
    result.fb_band = band_at_least(frequencies, fb, kFrontToBackLimit);
    return {};
}

QString take_pattern(const QList<FrequencyBlock>& report, AnalysisResult& result)
{
    const double f = result.model.frequency;
    if (report.size() != 1 || !report[0].has_feed)
        return QStringLiteral("The pattern report lacks the feed impedance at %1.").arg(mhz_7_digits(f));
    const FrequencyBlock& block = report[0];
    if (!same_frequency(block.frequency, f))
        return QStringLiteral("The pattern report's frequency %1 is not the design frequency %2.")
            .arg(mhz_7_digits(block.frequency), mhz_7_digits(f));
    const bool over_ground = result.model.installation.over_ground();
    const int vertical_rows = over_ground ? kUpperPlaneRows : kCutRows;
    // The total serves only the error sentence, which compares it with 722 directions in free
    // space or 542 over a ground. The check itself looks at each table separately.
    qsizetype rows = 0;
    for (const QList<PatternRow>& table : block.tables)
        rows += table.size();
    if (block.tables.size() != 2 || block.tables[0].size() != kCutRows || block.tables[1].size() != vertical_rows)
        return QStringLiteral("The pattern report holds %1 of the %2 directions asked for.")
            .arg(rows)
            .arg(kCutRows + vertical_rows);
    if (!std::isfinite(block.resistance) || !std::isfinite(block.reactance) || !finite_rows(block.tables[0])
        || !finite_rows(block.tables[1]))
        return not_finite(f);

    // From here the result is written while checks remain, so a failure below can leave the cuts
    // set. AnalysisEngine discards them when it sees the returned sentence.
    result.azimuth = cut_result(block.tables[0], true, result.forward_phi);
    const PatternFigures& azimuth = result.azimuth.figures;
    if (!azimuth.valid)
        return QStringLiteral("The pattern report lacks the gains along the boom.");
    if (over_ground) {
        result.vertical = upper_plane_result(block.tables[1], result.forward_phi);
        result.takeoff = elevation_figures(block.tables[1], result.forward_phi);
        if (!result.takeoff.valid)
            return QStringLiteral("The pattern report lacks the vertical plane's gains.");
    } else {
        result.vertical = cut_result(block.tables[1], false, result.forward_phi);
    }

    DesignPoint& design = result.design;
    design.z = {block.resistance, block.reactance};
    design.swr = swr(design.z, result.options.z0);
    design.swr_matched = swr(quarter_wave_input(design.z, result.options.zq, f, f), result.options.z0);
    design.forward_gain = azimuth.forward_gain;
    design.back_gain = azimuth.back_gain;
    design.front_to_back = azimuth.front_to_back;
    // Set last, so a design point marked valid has passed every check above.
    design.valid = true;
    return {};
}
