#include "analysis/analysis_engine.h"
#include "base/wait_for_end.h"

#include "analysis/analysis_assembly.h"
#include "analysis/analysis_decks.h"
#include "nec/report_parser.h"

AnalysisEngine::AnalysisEngine(QObject* parent) : QObject(parent)
{
    connect(&batch_, &SolverBatch::run_finished, this,
            [this](int, int ended, int) { emit progress(runs_before_ + ended, runs_); });
    connect(&batch_, &SolverBatch::finished, this, &AnalysisEngine::batch_finished);
}

AnalysisEngine::~AnalysisEngine() = default;

QString AnalysisEngine::folder() const
{
    return batch_.folder();
}

QList<qint64> AnalysisEngine::solver_process_ids() const
{
    return batch_.solver_process_ids();
}

QList<InputProblem> AnalysisEngine::start(const QuadDesign& model, const AnalysisOptions& options,
                                          const SolverSettings& solver)
{
    if (running_)
        return {{AnalysisField::Model, QStringLiteral("The analysis is still running.")}};
    QList<InputProblem> problems = check_analysis_input(model, options);
    if (!options.sweep && !options.pattern)
        problems.append({AnalysisField::Model, QStringLiteral("Neither the sweep nor the pattern was asked for.")});
    if (!problems.isEmpty())
        return problems;

    outcome_ = AnalysisOutcome();
    outcome_.result.model = model;
    outcome_.result.options = options;
    outcome_.result.forward_phi = forward_phi(model);
    running_ = true;
    solver_ = solver;
    runs_before_ = 0;
    runs_ = (options.sweep ? 1 : 0) + (options.pattern ? 1 : 0);
    finding_takeoff_ = model.installation.over_ground();
    if (finding_takeoff_) {
        ++runs_;
        batch_.start(
            {{QStringLiteral("take-off"), takeoff_deck(model), QStringLiteral("the search for the take-off angle %2")}},
            solver, 1, QStringLiteral("analysis"));
        emit progress(0, runs_);
        return {};
    }
    start_decks();
    emit progress(0, runs_);
    return {};
}

void AnalysisEngine::start_decks()
{
    const AnalysisResult& result = outcome_.result;
    QList<BatchDeck> decks;
    if (result.options.sweep)
        decks.append({QStringLiteral("sweep"), sweep_deck(result.model, result.options, result.elevation),
                      QStringLiteral("the sweep of %1 %2")});
    if (result.options.pattern)
        decks.append({QStringLiteral("pattern"), pattern_deck(result.model, result.elevation),
                      QStringLiteral("the pattern %2")});
    batch_.start(decks, solver_, 2, QStringLiteral("analysis"));
}

QString AnalysisEngine::take_takeoff()
{
    const DeckRun& run = batch_.runs().constFirst();
    const std::optional<double> angle = takeoff_from_report(parse_report(run.report), outcome_.result.forward_phi);
    if (angle) {
        outcome_.result.elevation = *angle;
        return {};
    }
    QString problem = QStringLiteral("The take-off report holds no finite gains in the vertical plane through the "
                                     "boom, so the take-off angle could not be found.");
    if (run.outcome.crashed || run.outcome.exit_code != 0)
        problem += QStringLiteral(" ") + batch_.solver().ended_words(run.outcome) + QStringLiteral(".");
    return problem + SolverService::said(run.outcome, run.report);
}

void AnalysisEngine::cancel()
{
    if (running_)
        batch_.cancel();
}

QString AnalysisEngine::read_reports()
{
    for (const DeckRun& run : batch_.runs()) {
        const QList<FrequencyBlock> blocks = parse_report(run.report);
        QString problem = run.name == QLatin1String("sweep") ? take_sweep(blocks, outcome_.result)
                                                             : take_pattern(blocks, outcome_.result);
        if (problem.isEmpty())
            continue;
        if (run.outcome.crashed || run.outcome.exit_code != 0)
            problem += QStringLiteral(" ") + batch_.solver().ended_words(run.outcome) + QStringLiteral(".");
        return problem + SolverService::said(run.outcome, run.report);
    }
    return {};
}

void AnalysisEngine::batch_finished()
{
    if (!running_)
        return;
    switch (batch_.state()) {
    case SolverBatch::State::Done:
        if (finding_takeoff_) {
            finding_takeoff_ = false;
            outcome_.error = take_takeoff();
            if (outcome_.error.isEmpty()) {
                runs_before_ = 1;
                start_decks(); // finished() follows that batch's end
                return;
            }
            outcome_.state = AnalysisOutcome::State::Failed;
            break;
        }
        outcome_.error = read_reports();
        if (!outcome_.error.isEmpty())
            outcome_.state = AnalysisOutcome::State::Failed;
        break;
    case SolverBatch::State::Failed:
        outcome_.state = AnalysisOutcome::State::Failed;
        outcome_.error = batch_.error();
        break;
    case SolverBatch::State::Cancelled: outcome_.state = AnalysisOutcome::State::Cancelled; break;
    }
    if (outcome_.state != AnalysisOutcome::State::Done) {
        AnalysisResult& result = outcome_.result;
        const QuadDesign model = result.model;
        const AnalysisOptions options = result.options;
        result = AnalysisResult();
        result.model = model;
        result.options = options;
    }
    running_ = false;
    emit finished();
}

AnalysisOutcome run_analysis(const QuadDesign& model, const AnalysisOptions& options, const SolverSettings& solver)
{
    AnalysisEngine engine;
    const QList<InputProblem> problems = engine.start(model, options, solver);
    if (!problems.isEmpty()) {
        AnalysisOutcome outcome;
        outcome.state = AnalysisOutcome::State::Failed;
        outcome.error = problem_lines(problems);
        return outcome;
    }
    wait_for_end(engine);
    return engine.outcome();
}
