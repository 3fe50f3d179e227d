/*
 * Prints a finished tolerance study as a report for people, as JSON or as CSV, without computing
 * the study again. The JSON puts the settings first into one object and then adds the results; the
 * text follows the order settings, spread, share within the limits, sensitivities, answer. Both
 * walk the figures in the order of kFiguresByWeight and end with the same answer sentence. Lengths
 * are held in metres and shown in millimetres.
 */
#include "cli/tolerance_output.h"

#include "base/counted.h"
#include "base/number_forms.h"
#include "cli/band_options.h"
#include "cli/result_fields.h"
#include "cli/text_columns.h"
#include "tolerance/dimensions.h"
#include "tolerance/tolerance_csv.h"
#include "tolerance/tolerance_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace {

// Gives the same words that --distribution accepts, so a printed setting can be typed back in.
QString distribution_word(ErrorDistribution distribution)
{
    return distribution == ErrorDistribution::Normal ? QStringLiteral("normal") : QStringLiteral("uniform");
}

QString answer_word(ToleranceAnswer::Kind kind)
{
    // Programs that read the JSON see these words, so renaming one changes the output format. The
    // empty string after the switch is reached only by a value outside the four kinds.
    switch (kind) {
    case ToleranceAnswer::Kind::Found: return QStringLiteral("found");
    case ToleranceAnswer::Kind::AtLeast: return QStringLiteral("at_least");
    case ToleranceAnswer::Kind::None: return QStringLiteral("none");
    case ToleranceAnswer::Kind::DesignFails: return QStringLiteral("design_fails");
    }
    return QString();
}

// The counts are the bins in order from low to high; the bin edges are not written out.
QJsonObject histogram_json(const Histogram& histogram)
{
    QJsonArray counts;
    for (int count : histogram.counts)
        counts.append(count);
    return {{"low", json_number(histogram.low)}, {"high", json_number(histogram.high)}, {"counts", counts}};
}

QJsonObject study_json(const ToleranceResult& r)
{
    const ToleranceInput& in = r.input;
    QJsonObject feed{{"kind", feed_word(in.band.feed)}};
    // zq is written only for the quarter-wave feed, the one kind it is reported with.
    if (in.band.feed == BandFeed::QuarterWave)
        feed.insert(QStringLiteral("zq"), json_number(in.band.zq));
    // The F/B target comes from the result, not from the input, where it may be unset. Sides and
    // positions go from metres to millimetres, so 0.005 is written as 5. The seed is widened to
    // qint64 because a quint32 can exceed the range of int. The frequency needs at least one band
    // in the antenna.
    return {{"command", "tolerance"},
            {"frequency", json_number(in.antenna.bands[0].frequency)},
            {"low", json_number(in.band.low)},
            {"high", json_number(in.band.high)},
            {"points", in.band.points},
            {"feed", feed},
            {"swr_limit", json_number(in.band.swr_limit)},
            {"target_fb_db", json_number(r.target_fb)},
            {"samples", in.samples},
            {"seed", qint64(in.seed)},
            {"distribution", distribution_word(in.errors.distribution)},
            {"side_mm", json_number(in.errors.side * 1000)},
            {"position_mm", json_number(in.errors.position * 1000)},
            {"builds", r.builds},
            {"solver_runs", r.solver_runs}};
}

} // namespace

QByteArray format_tolerance_json(const ToleranceResult& r)
{
    QJsonObject object = study_json(r);
    QJsonObject design;
    QJsonObject percentiles;
    // The design's own value and its percentiles go under the same figure key in two objects, so a
    // reader can match them by key.
    for (Figure figure : kFiguresByWeight) {
        design.insert(figure_key(figure), json_number(r.design[figure]));
        const FigureSpread& s = r.spread[figure];
        percentiles.insert(
            figure_key(figure),
            QJsonObject{{"p5", json_number(s.p5)}, {"median", json_number(s.median)}, {"p95", json_number(s.p95)}});
    }
    QJsonArray sensitivities;
    // All sensitivities are written here, whereas the text report picks out two figures.
    for (const Sensitivity& row : r.sensitivities)
        sensitivities.append(QJsonObject{{"dimension", dimension_key(r.input.antenna, row.dimension)},
                                         {"figure", figure_key(row.figure)},
                                         {"per_cm", json_number(row.per_cm)}});
    object.insert(QStringLiteral("design"), design);
    object.insert(QStringLiteral("sensitivities"), sensitivities);
    object.insert(QStringLiteral("percentiles"), percentiles);
    // Histograms exist for these two figures only; the others have percentiles alone.
    object.insert(QStringLiteral("histograms"),
                  QJsonObject{{figure_key(Figure::LowestFb), histogram_json(r.spread.lowest_fb)},
                              {figure_key(Figure::HighestSwr), histogram_json(r.spread.highest_swr)}});
    object.insert(QStringLiteral("share_within_limits"), json_number(r.spread.share()));
    // Null when the answer carries no side length; "tolerance_kind" then tells which case it is. A
    // side of 0.008 m is written as 8. The null is spelled out as a QJsonValue so that both
    // branches have one type.
    object.insert(QStringLiteral("tolerance_mm"),
                  r.answer.has_side() ? json_number(r.answer.side * 1000) : QJsonValue(QJsonValue::Null));
    object.insert(QStringLiteral("tolerance_kind"), answer_word(r.answer.kind));
    object.insert(QStringLiteral("answer"), answer_sentence(r));
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QByteArray format_tolerance_csv(const ToleranceResult& r)
{
    return tolerance_csv(r);
}

QByteArray format_tolerance_text(const ToleranceResult& r)
{
    const ToleranceInput& in = r.input;
    // The first call fills %1 to %3 together, so a percent sign inside one of those texts cannot
    // be taken for a later marker; samples and seed then fill %4 and %5.
    QString text = QStringLiteral("Tolerance of the %1 MHz design over %2 (%3), %4 builds, seed %5\n")
                       .arg(general_text(in.antenna.bands[0].frequency), band_edges_text(in.band),
                            counted(in.band.points, "point", "points"))
                       .arg(in.samples)
                       .arg(in.seed);
    text += QStringLiteral("Errors: sides within %1, boom positions within %2 (%3)\n\n")
                .arg(tolerance_mm_text(in.errors.side), tolerance_mm_text(in.errors.position),
                     distribution_word(in.errors.distribution));
    // The heading is an ordinary row of the table, so its words count towards the column widths.
    // Each row below must have the same five cells.
    QList<QStringList> table{{"Figure", "Design", "5 %", "Median", "95 %"}};
    for (Figure figure : kFiguresByWeight) {
        const FigureSpread& s = r.spread[figure];
        // Every number passes through figure_text with its figure, so the design's value and the
        // percentiles in one row are written alike.
        table << QStringList{figure_words(figure), figure_text(figure, r.design[figure]), figure_text(figure, s.p5),
                             figure_text(figure, s.median), figure_text(figure, s.p95)};
    }
    text += aligned_columns(table) + u'\n';
    // Uses counts, while the JSON gives the same result as a share.
    text += QStringLiteral("Within the limits (%1): %2 of %3 builds\n\n")
                .arg(limits_words(r))
                .arg(r.spread.within_limits)
                .arg(r.spread.builds);
    text += QStringLiteral("What matters most (per cm of each dimension):\n");
    // Rows for the other figures are skipped to keep the report short; the order is the one the
    // result already has.
    for (const Sensitivity& row : r.sensitivities)
        if (row.figure == Figure::LowestFb || row.figure == Figure::HighestSwr)
            text += QStringLiteral("  ") + sensitivity_sentence(in.antenna, row) + u'\n';
    text += u'\n' + answer_sentence(r) + u'\n';
    return text.toUtf8();
}
