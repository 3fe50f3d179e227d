/*
 * Checks an analysis request, hands it to the evaluator as a list of one antenna, and turns the
 * reports that come back into an AnalysisResult. Both start() forms end in start_runs, which
 * records what was asked in outcome_. The evaluator's finished signal then leads to
 * evaluation_finished, which reads the reports into that same outcome_ and emits the engine's own
 * finished(). running_ guards outcome_ in between: no second start is accepted until the first has
 * ended.
 */
#include "analysis/analysis_engine.h"
#include "base/wait_for_end.h"

#include "analysis/analysis_assembly.h"
#include "analysis/analysis_decks.h"
#include "design/antenna_check.h"
#include "design/band_view.h"

namespace {

// With neither asked for, read_reports would skip both reports and find nothing wrong, so the
// request is refused here.
void append_nothing_asked(QList<InputProblem>& problems, const AnalysisOptions& options)
{
    if (!options.sweep && !options.pattern)
        problems.append({AnalysisField::Model, QStringLiteral("Neither the sweep nor the pattern was asked for.")});
}

} // namespace

AnalysisEngine::AnalysisEngine(QObject* parent) : QObject(parent)
{
    connect(&evaluator_, &Evaluator::progress, this, &AnalysisEngine::progress);
    // The evaluator's finished is not passed straight on as progress is: the reports have to be
    // read before listeners look at outcome().
    connect(&evaluator_, &Evaluator::finished, this, &AnalysisEngine::evaluation_finished);
}

AnalysisEngine::~AnalysisEngine() = default;

QString AnalysisEngine::folder() const
{
    return evaluator_.folder();
}

QList<qint64> AnalysisEngine::solver_process_ids() const
{
    return evaluator_.solver_process_ids();
}

QList<InputProblem> AnalysisEngine::start(const QuadDesign& model, const AnalysisOptions& options,
                                          const SolverSettings& solver)
{
    if (running_)
        return {{AnalysisField::Model, QStringLiteral("The analysis is still running.")}};
    QList<InputProblem> problems = check_analysis_input(model, options);
    append_nothing_asked(problems, options);
    if (!problems.isEmpty())
        return problems;
    // A single design becomes a one-band antenna, hence band 0.
    return start_runs(antenna_of(model), 0, model, options, solver);
}

QList<InputProblem> AnalysisEngine::start(const Antenna& antenna, int band, const AnalysisOptions& options,
                                          const SolverSettings& solver)
{
    if (running_)
        return {{AnalysisField::Model, QStringLiteral("The analysis is still running.")}};
    QList<InputProblem> problems;
    for (const Problem& problem : antenna_problems(antenna))
        problems.append({AnalysisField::Model, problem.sentence});
    // Later code indexes bands[band] unchecked, so an index out of range has to stop here. The
    // sentence counts from 1: index 2 on an antenna of two bands is reported as band 3.
    if (band < 0 || band >= antenna.bands.size())
        problems.append({AnalysisField::Model, QStringLiteral("The antenna has no band %1 to feed.").arg(band + 1)});
    problems += check_analysis_options(options);
    append_nothing_asked(problems, options);
    if (!problems.isEmpty())
        return problems;
    return start_runs(antenna, band, analysed_model(antenna, band), options, solver);
}

QList<InputProblem> AnalysisEngine::start_runs(const Antenna& antenna, int band, const QuadDesign& model,
                                               const AnalysisOptions& options, const SolverSettings& solver)
{
    QList<InputProblem> problems;
    // The evaluator may still refuse. outcome_ is replaced only after it accepts, so a refused
    // start leaves the previous result readable.
    const QList<Problem> refused = evaluator_.start({antenna}, analysis_evaluation(options, band), solver);
    for (const Problem& problem : refused)
        problems.append({AnalysisField::Model, problem.sentence});
    if (!problems.isEmpty())
        return problems;
    outcome_ = AnalysisOutcome();
    outcome_.result.model = model;
    outcome_.result.antenna = antenna;
    outcome_.result.band = band;
    outcome_.result.options = options;
    outcome_.result.forward_phi = forward_phi(antenna.bands[band]);
    running_ = true;
    return {};
}

QuadDesign analysed_model(const Antenna& antenna, int band)
{
    if (const std::optional<QuadDesign> shown = band_view_design(antenna, band))
        return *shown;
    QuadDesign model;
    // value() gives a default band for an index out of range, where operator[] would require a
    // valid one.
    model.frequency = antenna.bands.value(band).frequency;
    model.radius = antenna.radius;
    model.installation = antenna.installation;
    return model;
}

// running_ stays true here; evaluation_finished clears it when the evaluator reports its end.
void AnalysisEngine::cancel()
{
    if (running_)
        evaluator_.cancel();
}

// Returns the first problem found, or an empty text. A sweep already stored stays in outcome_ when
// the pattern then fails; evaluation_finished clears it away.
QString AnalysisEngine::read_reports(const BandEvaluation& band)
{
    if (!band.problem.isEmpty())
        return band.problem;
    AnalysisResult& result = outcome_.result;
    result.elevation = band.elevation;
    if (result.options.sweep) {
        const QString problem = take_sweep(band.sweep.blocks, result);
        if (!problem.isEmpty())
            return problem + band.sweep.ended;
    }
    if (result.options.pattern) {
        const QString problem = take_pattern(band.pattern.blocks, result);
        if (!problem.isEmpty())
            return problem + band.pattern.ended;
    }
    return {};
}

void AnalysisEngine::evaluation_finished()
{
    if (!running_)
        return;
    const EvaluationOutcome& evaluation = evaluator_.outcome();
    outcome_.state = evaluation.state;
    outcome_.failure = evaluation.failure;
    if (evaluation.state == RunState::Done) {
        // One antenna was submitted, so its evaluation is designs[0]. A run that ended Done still
        // becomes Failed when its reports lack something.
        const QString problem = read_reports(evaluation.designs[0].bands[outcome_.result.band]);
        if (!problem.isEmpty()) {
            outcome_.state = RunState::Failed;
            outcome_.failure = Failure{problem};
        }
    }
    // After a failure or a cancel, only the request itself is kept (model, antenna, band,
    // options), so half-read figures cannot pass for results.
    if (outcome_.state != AnalysisOutcome::State::Done) {
        AnalysisResult& result = outcome_.result;
        AnalysisResult asked;
        asked.model = result.model;
        asked.antenna = result.antenna;
        asked.band = result.band;
        asked.options = result.options;
        result = asked;
    }
    // Cleared before the signal, so that a slot connected to finished() can call start() again at
    // once.
    running_ = false;
    emit finished();
}

namespace {

// The outcome of an engine just started: its input's problems, or what it ends with.
AnalysisOutcome waited_for(AnalysisEngine& engine, const QList<InputProblem>& problems)
{
    // A refused start launched nothing, so no finished() would come to end a wait.
    if (!problems.isEmpty()) {
        AnalysisOutcome outcome;
        outcome.state = AnalysisOutcome::State::Failed;
        outcome.failure = Failure{problem_lines(problems)};
        return outcome;
    }
    wait_for_end(engine);
    // Returned by value, because the engine is a local of run_analysis and its outcome goes with
    // it.
    return engine.outcome();
}

} // namespace

AnalysisOutcome run_analysis(const QuadDesign& model, const AnalysisOptions& options, const SolverSettings& solver)
{
    AnalysisEngine engine;
    return waited_for(engine, engine.start(model, options, solver));
}

AnalysisOutcome run_analysis(const Antenna& antenna, int band, const AnalysisOptions& options,
                             const SolverSettings& solver)
{
    AnalysisEngine engine;
    return waited_for(engine, engine.start(antenna, band, options, solver));
}
