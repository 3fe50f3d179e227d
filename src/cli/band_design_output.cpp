/*
 * Turns a finished band design into text, JSON or CSV without changing it or running the solver.
 * The three formatters read the same result: its input, the design with its figures over the band,
 * and, when there is one, the model before. The JSON writes both models through one helper, so
 * their keys agree. The CSV sets their points side by side by index, which relies on both having
 * been computed at the same frequencies.
 */
#include "cli/band_design_output.h"

#include "band/band_text.h"
#include "base/counted.h"
#include "base/number_forms.h"
#include "cli/band_options.h"
#include "cli/csv.h"
#include "cli/result_fields.h"
#include "cli/text_columns.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The point's complex impedance is split into resistance, its real part, and reactance, its
// imaginary part.
QJsonArray points_array(const BandFigures& figures)
{
    QJsonArray points;
    for (const BandPoint& p : figures.points)
        points.append(QJsonObject{{"frequency", json_number(p.frequency)},
                                  {"resistance", json_number(p.z.real())},
                                  {"reactance", json_number(p.z.imag())},
                                  {"swr", json_number(p.swr)},
                                  {"forward_gain", json_number(p.forward_gain)},
                                  {"front_to_back", json_number(p.front_to_back)}});
    return points;
}

// The model's keys as the other commands print them, and the worst values.
QJsonObject design_object(const QuadDesign& d, const BandFigures& f)
{
    // Serves the design and the model before alike. The spacing is given twice, as a length and as
    // a fraction of the wavelength: 3 m at a wavelength of 20 m gives a spacing_wl of 0.15.
    QJsonObject object{
        {"frequency", json_number(d.frequency)}, {"radius", json_number(d.radius)},
        {"driven", json_number(d.driven)},       {"second", json_number(d.second)},
        {"spacing", json_number(d.spacing)},     {"spacing_wl", json_number(d.spacing / d.wavelength())}};
    // Without computed figures these keys are left out altogether, not written as null, so a
    // reader must test for their presence.
    if (f.computed) {
        object.insert(QStringLiteral("lowest_fb"), json_number(f.lowest_fb));
        object.insert(QStringLiteral("lowest_fb_frequency"), json_number(f.lowest_fb_frequency));
        object.insert(QStringLiteral("lowest_gain"), json_number(f.lowest_gain));
        object.insert(QStringLiteral("lowest_gain_frequency"), json_number(f.lowest_gain_frequency));
        object.insert(QStringLiteral("highest_swr"), json_number(f.highest_swr));
        object.insert(QStringLiteral("highest_swr_frequency"), json_number(f.highest_swr_frequency));
        object.insert(QStringLiteral("points"), points_array(f));
    }
    return object;
}

// Keeps an infinite value as one fixed word in the CSV, where the JSON has null.
QString csv_number(double value)
{
    return std::isinf(value) ? QStringLiteral("inf") : general_text(value);
}

} // namespace

QByteArray format_band_design_text(const BandDesignResult& r)
{
    const QuadDesign& d = r.design;
    QString out = QStringLiteral("Design for Band: %1\n").arg(band_input_text(r.input));
    out += QStringLiteral("Evaluated %1\n").arg(band_installation_text(r.input, true));
    // The frequency takes its number of decimals from the band's input, while the spacing in
    // wavelengths has three: 0.15 is printed as 0.150.
    out += QStringLiteral("Design: %1 (%2 λ at %3 MHz), wire radius %4 m\n")
               .arg(band_design_text(d), QString::number(d.spacing / d.wavelength(), 'f', 3),
                    QString::number(d.frequency, 'f', band_frequency_decimals(r.input)), general_text(d.radius));
    out += QStringLiteral("Over the band: %1\n%2\n").arg(worst_values_text(r.figures), verdict_text(r));
    // Either condition is enough: a model before that could not be evaluated still gets its line,
    // followed by the reason in place of its worst values. With neither, the section is left out.
    if (r.has_before || !r.before_problem.isEmpty()) {
        out += QStringLiteral("Before: %1\n").arg(band_design_text(r.before));
        out += QStringLiteral("Over the band: %1\n")
                   .arg(r.before_figures.computed ? worst_values_text(r.before_figures) : r.before_problem);
    }
    out += aligned_columns(band_table(r));
    out +=
        QStringLiteral("%1, %2\n")
            .arg(counted(r.candidates, "candidate", "candidates"), counted(r.solver_runs, "solver run", "solver runs"));
    return out.toUtf8();
}

// The design's own keys stand at the top level, and the model before is nested under "before" with
// the same keys. QJsonObject sorts its keys, so the order of the inserts does not show in the
// output.
QByteArray format_band_design_json(const BandDesignResult& r)
{
    const BandInput& input = r.input;
    QJsonObject object = design_object(r.design, r.figures);
    object.insert(QStringLiteral("command"), QString::fromLatin1(kDesignBandCommand));
    object.insert(QStringLiteral("low"), json_number(input.low));
    object.insert(QStringLiteral("high"), json_number(input.high));
    object.insert(QStringLiteral("feed"), feed_word(input.feed));
    object.insert(QStringLiteral("z0"), json_number(input.z0));
    // Written for the quarter-wave feed alone, as min_fb below is for the gain goal: a setting
    // that played no part is absent.
    if (input.feed == BandFeed::QuarterWave)
        object.insert(QStringLiteral("zq"), json_number(input.zq));
    object.insert(QStringLiteral("swr_limit"), json_number(input.swr_limit));
    object.insert(QStringLiteral("goal"), goal_word(input.goal));
    if (input.goal == BandGoal::Gain)
        object.insert(QStringLiteral("min_fb"), json_number(input.min_fb));
    object.insert(QStringLiteral("second_role"), input.director ? "director" : "reflector");
    object.insert(QStringLiteral("meets_limits"), r.meets_limits);
    object.insert(QStringLiteral("installation"), installation_summary(input.installation));
    if (r.over_ground())
        object.insert(QStringLiteral("gain_elevation"), json_number(input.elevation));
    // Tested apart from before_problem, so the object can hold the model before without its
    // figures and, beside it, the reason.
    if (r.has_before)
        object.insert(QStringLiteral("before"), design_object(r.before, r.before_figures));
    if (!r.before_problem.isEmpty())
        object.insert(QStringLiteral("before_problem"), r.before_problem);
    object.insert(QStringLiteral("candidates"), r.candidates);
    object.insert(QString::fromLatin1(kSolverRunsKey), r.solver_runs);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QByteArray format_band_design_csv(const BandDesignResult& r)
{
    // These names serve twice: all six for the design, then the last five again with "before_" in
    // front. With the four lengths that makes 15 columns.
    const QStringList point_keys{"frequency", "resistance", "reactance", "swr", "forward_gain", "front_to_back"};
    QStringList header{"radius", "driven", "second", "spacing"};
    header << point_keys;
    // Starts at 1 to skip "frequency", which both models share in one column.
    for (qsizetype i = 1; i < point_keys.size(); ++i)
        header << QStringLiteral("before_") + point_keys[i];
    // The five values must stay in the order of point_keys after "frequency", or they land under
    // the wrong headings.
    auto cells = [](const BandPoint& p) {
        return QStringList{csv_number(p.z.real()), csv_number(p.z.imag()), csv_number(p.swr),
                           csv_number(p.forward_gain), csv_number(p.front_to_back)};
    };
    QString out = csv_record(header) + u'\n';
    // Both flags are needed: a model before may exist without computed points, and indexing its
    // list would then run past the end.
    const bool before = r.has_before && r.before_figures.computed;
    for (qsizetype i = 0; i < r.figures.points.size(); ++i) {
        const BandPoint& p = r.figures.points[i];
        QStringList row{general_text(r.design.radius), general_text(r.design.driven), general_text(r.design.second),
                        general_text(r.design.spacing), general_text(p.frequency)};
        row << cells(p);
        // Five empty cells stand in for a missing model before, so a row keeps its 15 cells.
        // Otherwise the same index is used in both lists, which needs at least as many points
        // before as in the design.
        row << (before ? cells(r.before_figures.points[i]) : QStringList(5, QString()));
        out += csv_record(row) + u'\n';
    }
    return out.toUtf8();
}
