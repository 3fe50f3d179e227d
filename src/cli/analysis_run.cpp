#include "cli/analysis_run.h"

#include "analysis/analysis_decks.h"
#include "analysis/analysis_engine.h"
#include "analysis/analysis_input.h"
#include "analysis/fed_band.h"
#include "analysis/touchstone.h"
#include "analysis/trim_engine.h"
#include "base/number_forms.h"
#include "base/replace_file.h"
#include "base/step_failure.h"
#include "cli/model_setup.h"
#include "files/antenna_export.h"
#include "files/export_file.h"
#include "model/design_boxes.h"
#include "model/session_start.h"

#include <QDir>

#include <algorithm>

namespace {

// The settings of the analysis: those the options give, the window's
// defaults for the others (as its fields start, with their general text).
QList<InputProblem> read_settings(const CommandRequest& request, const QuadDesign& model, bool whole,
                                  AnalysisOptions& options)
{
    options.sweep = request.analysis_kind == AnalysisKind::Sweep;
    options.pattern = request.analysis_kind == AnalysisKind::Pattern;
    const AnalysisOptionTexts& given = request.analysis;
    const AnalysisTexts texts{given.start.value_or(general_text(options.start)),
                              given.stop.value_or(general_text(options.stop)),
                              given.points.value_or(QString::number(options.points)),
                              given.z0.value_or(general_text(options.z0)), given.zq.value_or(general_text(options.zq))};
    return whole ? read_analysis_options(texts, options) : read_analysis_input(texts, model, options);
}

// A problem of a setting the user gave is about an option's value; a
// default that does not fit the model is the model's problem.
bool given_by_user(const InputProblem& problem, const AnalysisOptionTexts& given)
{
    switch (problem.field) {
    case AnalysisField::Start:
    case AnalysisField::Stop: return given.start.has_value() || given.stop.has_value();
    case AnalysisField::Points: return given.points.has_value();
    case AnalysisField::Z0: return given.z0.has_value();
    case AnalysisField::Zq: return given.zq.has_value();
    case AnalysisField::Model: break;
    }
    return false;
}

// The measurement set beside the modelled sweep, with the trim it asks for.
MeasurementOutcome measurement_beside(const AnalysisResult& modelled, const QList<ImpedancePoint>& measured, double z0,
                                      LengthUnits units)
{
    MeasurementOutcome measurement;
    measurement.measured = find_resonances(measured, z0);
    measurement.model = find_resonances(impedance_points(modelled.sweep), z0);
    measurement.trim = run_trim(modelled, measured, units);
    return measurement;
}

// The antenna analysed and the band fed: the whole antenna --open read when
// it has several bands or more than two loops, else the boxes' model; the
// band --band names (the first by default). The sentence of a band that
// --band does not name.
struct AnalysedAntenna {
    QuadDesign model; // the boxes'
    std::optional<Antenna> whole;
    int band = 0;
};

// The model written for other NEC-2 programs, with the sweep's frequencies
// when it ran, as File > Export gives them after an analysis; the sentence
// of the failure, or nothing.
std::optional<Failure> export_model(const QString& path, const AnalysedAntenna& analysed,
                                    const AnalysisOptions& options, std::optional<double> elevation)
{
    return step_failure([&] {
        const std::optional<FrequencySteps> sweep =
            options.sweep ? std::optional(linear_steps(options.start, options.stop, options.points)) : std::nullopt;
        write_exchange_file(path,
                            analysed.whole ? antenna_export_cards(*analysed.whole, analysed.band, elevation, sweep)
                                           : model_export_cards(analysed.model, elevation, sweep));
    });
}

std::optional<Failure> choose_band(const CommandRequest& request, AnalysedAntenna& analysed)
{
    if (!request.analysis.band)
        return std::nullopt;
    const Antenna antenna = analysed.whole ? *analysed.whole : antenna_of(analysed.model);
    const double mhz = strict_number(*request.analysis.band).value_or(0);
    const std::optional<int> band = band_at(antenna, mhz);
    if (!band)
        return Failure(no_band_sentence(antenna, mhz));
    analysed.band = *band;
    return std::nullopt;
}

// The model, the settings and the measurement read; the sentence of what
// could not be, with whether it is about the options given.
std::optional<Failure> read_request(const CommandRequest& request, AnalysedAntenna& analysed, AnalysisOptions& options,
                                    bool& bad_options)
{
    bad_options = true;
    if (const std::optional<Failure> failure = choose_band(request, analysed))
        return failure;
    if (analysed.whole && !request.measured_path.isEmpty())
        return Failure(QStringLiteral("--measured is for an antenna of two loops: its trim lengthens or shortens "
                                      "the driven loop of the two-element model."));
    const bool whole = analysed.whole.has_value();
    options = default_options(whole ? analysed.whole->bands[analysed.band].frequency : analysed.model.frequency);
    const QList<InputProblem> problems = read_settings(request, analysed.model, whole, options);
    bad_options = false;
    if (problems.isEmpty())
        return std::nullopt;
    bad_options = std::any_of(problems.begin(), problems.end(), [&request](const InputProblem& problem) {
        return given_by_user(problem, request.analysis);
    });
    return Failure(problem_lines(problems));
}

} // namespace

AnalysisRunOutcome run_analysis_request(const CommandRequest& request)
{
    AnalysisRunOutcome outcome;

    HeadlessSession host(request.workdir);
    AnalysedAntenna analysed;
    if (const std::optional<Failure> failure =
            step_failure([&] { analysed.whole = set_up_model(host.session, request); })) {
        outcome.failure = failure;
        return outcome;
    }
    if (analysed.whole && !analysed_whole(*analysed.whole))
        analysed.whole.reset();
    analysed.model = design_from_boxes(host.session.boxes);
    analysed.model.installation = host.session.installed.installation;
    const QuadDesign& model = analysed.model;
    AnalysisOptions options;
    if ((outcome.failure = read_request(request, analysed, options, outcome.bad_options)))
        return outcome;
    // The deck the solver is given. Over a ground it reads the gains at the
    // take-off angle, which only the run finds: written once that is known.
    const auto export_deck = [&](std::optional<double> elevation) {
        outcome.failure = export_model(request.export_path, analysed, options, elevation);
        return !outcome.failure;
    };
    const bool over_ground = model.installation.over_ground();
    if (!request.export_path.isEmpty() && !over_ground && !export_deck(std::nullopt))
        return outcome;

    TouchstoneReading measured;
    if (!request.measured_path.isEmpty()) {
        measured = read_touchstone_file(request.measured_path);
        if (!measured.problem.isEmpty()) {
            outcome.failure = Failure(measured.problem);
            return outcome;
        }
    }

    const AnalysisOutcome ran =
        analysed.whole ? run_analysis(*analysed.whole, analysed.band, options) : run_analysis(model, options);
    if (ran.state != AnalysisOutcome::State::Done) {
        outcome.failure = ran.failure ? ran.failure : Failure(QStringLiteral("The analysis was stopped."));
        return outcome;
    }
    if (!request.export_path.isEmpty() && over_ground && !export_deck(ran.result.elevation))
        return outcome;
    outcome.result = ran.result;
    if (!request.measured_path.isEmpty())
        outcome.measurement = measurement_beside(ran.result, measured.points, options.z0, request.units);
    if (!request.touchstone_path.isEmpty())
        if (const std::optional<Failure> failure =
                write_user_file(request.touchstone_path, sweep_touchstone(ran.result)))
            outcome.failure = failure;
    return outcome;
}
