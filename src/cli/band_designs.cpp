/*
 * Designs for several bands at once and prints the rows as a table, JSON or CSV. One row is made
 * per frequency before anything starts; LimitedRuns then starts an engine for a row by its index,
 * and the engine's finished signal fills that row. A row ends with a result or a failure, and the
 * formatters choose between the two. They share one list of keys and one list of cells, which must
 * stay in the same order.
 */
#include "cli/band_designs.h"

#include "band/band_text.h"
#include "base/number_forms.h"
#include "cli/csv.h"
#include "cli/limited_runs.h"
#include "cli/result_fields.h"
#include "cli/text_columns.h"
#include "model/boxes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <memory>

namespace {

// Twelve keys, matched by position with the cells of design_cells: a column added here needs its
// cell at the same place there.
QStringList header()
{
    return {"band",        "low",          "high",       "driven",
            "second",      "spacing",      "lowest_fb",  "lowest_gain",
            "highest_swr", "meets_limits", "candidates", QString::fromLatin1(kSolverRunsKey)};
}

// Call it only for a row with a result, as the optional is dereferenced without a test. The edges
// are written with three decimals, so 14 becomes 14.000.
QStringList design_cells(const BandDesignRow& row)
{
    const BandDesignResult& r = *row.result;
    const BandFigures& f = r.figures;
    return {row.band.name,
            QString::number(row.band.low, 'f', 3),
            QString::number(row.band.high, 'f', 3),
            general_text(r.design.driven),
            general_text(r.design.second),
            general_text(r.design.spacing),
            two_decimals(f.lowest_fb),
            two_decimals(f.lowest_gain),
            band_swr_text(f.highest_swr),
            r.meets_limits ? QStringLiteral("yes") : QStringLiteral("no"),
            QString::number(r.candidates),
            QString::number(r.solver_runs)};
}

// A row for every frequency, in the order given, with the band that holds it.
std::vector<BandDesignRow> rows_of(const QStringList& frequencies)
{
    std::vector<BandDesignRow> rows;
    for (const QString& f : frequencies) {
        BandDesignRow row;
        row.frequency = f;
        // A frequency that no preset holds keeps its row with a default band, so the rows still
        // match the frequencies one to one. A frequency given twice gets two rows.
        if (const BandPreset* preset = preset_holding(strict_number(f).value_or(0)))
            row.band = *preset;
        rows.push_back(row);
    }
    return rows;
}

// The design input of a row's band: the options' settings, as installed when asked.
BandInput input_of(const BandsRequest& request, const BandDesignRow& row, double radius)
{
    // The edges come from the preset, not from the band options, whose other settings hold for all
    // rows.
    BandInput input = band_input_of(request.band, row.band.low, row.band.high, radius);
    if (request.installation.as_installed)
        request.installation.apply_to(input.installation);
    return input;
}

// What a band's design came to, in its row.
void take_design(const BandDesignOutcome& ran, BandDesignRow& row)
{
    if (ran.state == BandDesignOutcome::State::Done)
        row.result = ran.result;
    else
        row.failure = ran.failure ? ran.failure : Failure(QStringLiteral("The design for this band was stopped."));
}

} // namespace

BandDesignsOutcome run_band_designs(const BandsRequest& request, const std::function<void(int)>& progress)
{
    BandDesignsOutcome outcome;
    // One radius serves all the bands: the one given, else the text its box starts with.
    const double radius = number_from_text(request.radius.value_or(initial_box_text(Box::Text12)));
    outcome.rows = rows_of(request.frequencies);
    const int budget = request.band.budget > 0 ? request.band.budget : kBandBudget;

    // Indexed like the rows; a slot stays null until its design is started. The rows must not be
    // added to from here on, because the handlers below hold references to them.
    std::vector<std::unique_ptr<BandDesignEngine>> engines(outcome.rows.size());
    LimitedRuns runs(outcome.rows.size(), request.jobs, progress);
    // Returns whether a design is under way. On false the row already holds its failure, and the
    // other bands go on.
    auto start = [&](size_t i) {
        BandDesignRow& row = outcome.rows[i];
        engines[i] = std::make_unique<BandDesignEngine>();
        BandDesignEngine* engine = engines[i].get();
        // The engine is also the context object, so Qt drops the connection when the engine is
        // destroyed.
        QObject::connect(engine, &BandDesignEngine::finished, engine, [&runs, &row, engine] {
            // The row is filled before ended() is called, so whatever that sets off finds it
            // complete.
            take_design(engine->outcome(), row);
            runs.ended();
        });
        // No model before is passed, unlike in the design for a single band.
        const QList<BandProblem> problems =
            engine->start(input_of(request, row, radius), std::nullopt, SolverSettings(), budget);
        if (problems.isEmpty())
            return true;
        row.failure = Failure(problem_lines(problems));
        return false;
    };
    auto stop = [&engines] {
        // Bands not yet started have no engine, hence the test for null.
        for (const auto& engine : engines)
            if (engine)
                engine->cancel();
    };
    // Both functions refer to locals here, so they must not be called once this function has
    // returned.
    outcome.stop_signal = runs.run(start, stop);
    return outcome;
}

QByteArray format_band_designs_text(const std::vector<BandDesignRow>& rows)
{
    QList<QStringList> table{{"Band", "Low MHz", "High MHz", "DE half side", "2nd half side", "Spacing", "Lowest F/B",
                              "Lowest gain", "Highest SWR", "Limits met", "Candidates", "Solver runs"}};
    // A failed band gives a short row of two cells, its name and the cause. The frequency as given
    // stands in for the name when no band holds it.
    for (const BandDesignRow& row : rows)
        table << (row.result ? design_cells(row)
                             : QStringList{row.band.name.isEmpty() ? row.frequency : row.band.name,
                                           QStringLiteral("failed: ") + sentence_of(row.failure)});
    return (QStringLiteral("Design for Band, each band from its preset edges\n") + aligned_columns(table)).toUtf8();
}

QByteArray format_band_designs_json(const std::vector<BandDesignRow>& rows)
{
    QJsonArray bands;
    for (const BandDesignRow& row : rows) {
        QJsonObject band{{"frequency", json_value_of_box(row.frequency)}, {"band", row.band.name}};
        if (row.result) {
            const QStringList keys = header();
            const QStringList cells = design_cells(row);
            // Starts at 1 because "band" is already in the object. Two keys do not come from the
            // cells: meets_limits is a true boolean instead of "yes" or "no", and an infinite SWR
            // is null. The others are read back from the printed text, so they carry its rounding:
            // a lowest_fb of 12.346 appears as 12.35.
            for (qsizetype i = 1; i < keys.size(); ++i)
                band.insert(keys[i],
                            keys[i] == u"meets_limits" ? QJsonValue(row.result->meets_limits)
                                : keys[i] == u"highest_swr" && std::isinf(row.result->figures.highest_swr)
                                ? QJsonValue(QJsonValue::Null)
                                : json_value_of_box(cells[i]));
        } else {
            band.insert(QStringLiteral("error"), sentence_of(row.failure));
        }
        bands.append(band);
    }
    return QJsonDocument(QJsonObject{{"command", "design-band"}, {"bands", bands}}).toJson(QJsonDocument::Indented);
}

// Fourteen columns: the frequency, the twelve shared keys and the error, which is empty for a band
// that succeeded.
QByteArray format_band_designs_csv(const std::vector<BandDesignRow>& rows)
{
    QStringList keys{"frequency"};
    keys << header() << QStringLiteral("error");
    QString out = csv_record(keys) + u'\n';
    for (const BandDesignRow& row : rows) {
        QStringList cells{row.frequency};
        if (row.result)
            cells << design_cells(row) << QString();
        else
            cells << row.band.name << QStringList(int(header().size()) - 1, QString()) << sentence_of(row.failure);
        out += csv_record(cells) + u'\n';
    }
    return out.toUtf8();
}
