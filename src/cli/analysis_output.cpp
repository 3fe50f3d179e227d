/*
 * Turns an analysis result into the bytes of a text report, a JSON object or a CSV table. The kind
 * passed in selects between the sweep and the pattern parts of the result, so it has to match the
 * analysis that filled it. The JSON is put together from small objects made by the helpers, and
 * its keys come and go with what the result holds. A measurement is optional and reaches only the
 * text and the JSON.
 */
#include "cli/analysis_output.h"
#include "cli/result_fields.h"

#include "analysis/analysis_csv.h"
#include "analysis/analysis_fields.h"
#include "analysis/analysis_text.h"
#include "analysis/fed_band.h"
#include "analysis/measurement_text.h"
#include "base/number_forms.h"
#include "cli/text_columns.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Holds only the five numbers; the model's installation goes into the top-level object as a key of
// its own.
QJsonObject model_object(const QuadDesign& m)
{
    return {{"frequency", json_number(m.frequency)},
            {"radius", json_number(m.radius)},
            {"driven", json_number(m.driven)},
            {"second", json_number(m.second)},
            {"spacing", json_number(m.spacing)}};
}

// Every key is written even when found is false, so each band has the same shape and a reader
// looks at found before using the numbers.
QJsonObject band_object(const Band& band)
{
    return {{"found", band.found},
            {"low", json_number(band.low)},
            {"high", json_number(band.high)},
            {"low_beyond", band.low_beyond},
            {"high_beyond", band.high_beyond},
            {"best", json_number(band.best)},
            {"best_frequency", json_number(band.best_frequency)}};
}

// The row keyed by the same fields, in the same units, as the CSV's columns.
template <typename Row>
QJsonObject row_object(const std::vector<ResultColumn<Row>>& fields, const Row& row)
{
    // A QJsonObject sorts its keys and keeps one value for each, so the column order is lost here
    // and two fields of the same name would leave only the later one.
    QJsonObject object;
    for (const ResultColumn<Row>& field : fields)
        object.insert(QLatin1String(field.name), json_number(field.value(row)));
    return object;
}

// The rows are there even when the cut has none, as an empty array, while the figures key is left
// out when they are not valid.
QJsonObject cut_object(const PatternCutResult& cut)
{
    QJsonArray rows;
    for (const PatternRow& row : cut.rows)
        rows.append(row_object(pattern_fields(), row));
    QJsonObject object{{"rows", rows}};
    const PatternFigures& f = cut.figures;
    if (f.valid)
        object.insert(QStringLiteral("figures"),
                      QJsonObject{{"forward_gain", json_number(f.forward_gain)},
                                  {"back_gain", json_number(f.back_gain)},
                                  {"front_to_back", json_number(f.front_to_back)},
                                  {"worst_rear_gain", json_number(f.worst_rear_gain)},
                                  {"worst_rear_angle", json_number(f.worst_rear_angle)},
                                  {"front_to_rear", json_number(f.front_to_rear)}});
    return object;
}

// The model analysed; of an antenna analysed whole, its bands and the band fed.
QString model_line(const AnalysisResult& result)
{
    // The band index is used only for an antenna analysed whole; otherwise the single model
    // describes the run.
    if (analysed_whole(result.antenna))
        return QStringLiteral("Antenna: ") + fed_antenna_summary(result.antenna, result.band);
    return QStringLiteral("Model: ") + design_summary(result.model);
}

// Adds its keys to the caller's object, or leaves it untouched when the antenna was not analysed
// whole, so the presence of these keys tells the two cases apart.
void insert_bands(QJsonObject& object, const AnalysisResult& result)
{
    if (!analysed_whole(result.antenna))
        return;
    QJsonArray bands;
    for (const AntennaBand& band : result.antenna.bands)
        bands.append(json_number(band.frequency));
    object.insert(QStringLiteral("bands"), bands);
    // An index outside the list gives a default-made band here, where the [] operator would read
    // out of bounds.
    object.insert(QStringLiteral("band_fed"), json_number(result.antenna.bands.value(result.band).frequency));
    object.insert(QStringLiteral("loops"), result.antenna.loop_count());
}

} // namespace

// A pattern run prints no table of its cuts, only the figure lines. The measurement is a null
// pointer when there is none; when given, it is printed for either kind, while the JSON takes it
// for a sweep only.
QByteArray format_analysis_text(AnalysisKind kind, const AnalysisResult& result, const MeasurementOutcome* measurement)
{
    const bool sweep = kind == AnalysisKind::Sweep;
    QString out = (sweep ? QStringLiteral("Sweep") : QStringLiteral("Pattern")) + u'\n' + model_line(result) + u'\n';
    if (sweep) {
        // The first row is the heading, and each point below must give its eight cells in the same
        // order. The SWR headings carry the impedances of the run: a z0 of 50 and a zq of 75 give
        // "SWR 50 Ω via 75 Ω λ/4".
        QList<QStringList> rows{{"MHz", "Resistance", "Reactance",
                                 QStringLiteral("SWR %1 Ω").arg(general_text(result.options.z0)),
                                 QStringLiteral("SWR %1 Ω via %2 Ω λ/4")
                                     .arg(general_text(result.options.z0), general_text(result.options.zq)),
                                 "Forward Gain", "Back Gain", "F/B"}};
        for (const SweepPoint& p : result.sweep)
            rows << QStringList{general_text(p.frequency), general_text(p.z.real()),     general_text(p.z.imag()),
                                swr_text(p.swr),           swr_text(p.swr_matched),      general_text(p.forward_gain),
                                general_text(p.back_gain), general_text(p.front_to_back)};
        out += aligned_columns(rows);
    }
    for (const QString& line : figure_lines(result))
        out += line + u'\n';
    if (measurement) {
        for (const QString& line : measurement_lines(measurement->measured, measurement->model, result.options.z0))
            out += line + u'\n';
        out += QStringLiteral("Trim: ") + measurement->trim.sentence + u'\n';
    }
    // The headings hold Ω and λ, which Latin-1 cannot carry.
    return out.toUtf8();
}

// Writes the keys common to both kinds first, then those of the kind asked for. Parts that do not
// apply are mostly left out rather than written empty, so a reader of the JSON must test for a key
// before using it.
QByteArray format_analysis_json(AnalysisKind kind, const AnalysisResult& result, const MeasurementOutcome* measurement)
{
    QJsonObject object{{"command", analysis_command_name(kind)},
                       {"model", model_object(result.model)},
                       {"z0", json_number(result.options.z0)},
                       {"zq", json_number(result.options.zq)}};
    insert_bands(object, result);
    const Installation& installation = result.model.installation;
    if (!installation.plain())
        object.insert(QStringLiteral("installation"), installation_summary(installation));
    // Over a ground the sweep's gains and the design point's are read at the
    // take-off angle of the design frequency.
    if (installation.over_ground())
        object.insert(QStringLiteral("gain_elevation"), json_number(result.elevation));
    if (kind == AnalysisKind::Sweep) {
        QJsonArray points;
        for (const SweepPoint& p : result.sweep)
            points.append(row_object(sweep_fields(), p));
        object.insert(QStringLiteral("points"), points);
        object.insert(QStringLiteral("swr_band"), band_object(result.swr_band));
        object.insert(QStringLiteral("quarter_wave_band"), band_object(result.matched_band));
        object.insert(QStringLiteral("front_to_back_band"), band_object(result.fb_band));
        if (measurement) {
            const TrimAdvice& trim = measurement->trim;
            // A number the trim advice could not give becomes null, so with a measurement all four
            // trim keys are present and the sentence can explain the gap.
            const auto optional_number = [](const std::optional<double>& value) {
                return value ? json_number(*value) : QJsonValue(QJsonValue::Null);
            };
            object.insert(QStringLiteral("measured_resonance"), optional_number(trim.measured));
            object.insert(QStringLiteral("model_resonance"), optional_number(trim.model));
            object.insert(QStringLiteral("trim_driven_side"), optional_number(trim.side_change));
            object.insert(QStringLiteral("trim"), trim.sentence);
        }
    } else {
        const DesignPoint& d = result.design;
        // Without a valid design point the whole key is missing, rather than holding numbers that
        // mean nothing.
        if (d.valid)
            object.insert(QStringLiteral("design"),
                          QJsonObject{{"resistance", json_number(d.z.real())},
                                      {"reactance", json_number(d.z.imag())},
                                      {"swr_z0", json_number(d.swr)},
                                      {"swr_quarter_wave", json_number(d.swr_matched)},
                                      {"forward_gain", json_number(d.forward_gain)},
                                      {"back_gain", json_number(d.back_gain)},
                                      {"front_to_back", json_number(d.front_to_back)}});
        // Over a ground, the figures of the vertical plane's main lobe.
        const ElevationFigures& t = result.takeoff;
        // Both tests are needed: the figures have a meaning only over a ground, and even there
        // they may not be valid.
        if (installation.over_ground() && t.valid) {
            object.insert(QStringLiteral("takeoff_angle"), json_number(t.takeoff));
            object.insert(QStringLiteral("takeoff_gain"), json_number(t.gain));
            object.insert(QStringLiteral("vertical_beamwidth"), json_number(t.beamwidth));
            object.insert(QStringLiteral("takeoff_front_to_back"), json_number(t.front_to_back));
        }
        object.insert(QStringLiteral("azimuth"), cut_object(result.azimuth));
        object.insert(QStringLiteral("vertical"), cut_object(result.vertical));
    }
    // The keys come out in sorted order, so moving the inserts above does not change the output.
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// Takes no measurement, so a caller that has one must report it in another format.
QByteArray format_analysis_csv(AnalysisKind kind, const AnalysisResult& result)
{
    return kind == AnalysisKind::Sweep ? sweep_csv(result) : pattern_csv(result);
}
