/*
 * Drives the planner and the evaluator in turn until the planner is done, a step fails or the user
 * cancels. next() takes the planner's designs and gives those that pass the checks to the
 * evaluator; evaluation_finished() puts the figures back in the planner's order, tells the planner
 * and queues next() again. Every end of an accepted start goes through finish(), which stores the
 * outcome and drops the planner. planner_ therefore exists just as long as running_ is true, and
 * code that uses it must not run after finish().
 */
#include "nest/nest_design_engine.h"

#include "base/wait_for_end.h"
#include "design/antenna_check.h"
#include "nest/nest_check.h"

#include <algorithm>

NestDesignEngine::NestDesignEngine(QObject* parent) : QObject(parent)
{
    connect(&evaluator_, &Evaluator::finished, this, &NestDesignEngine::evaluation_finished);
}

NestDesignEngine::~NestDesignEngine() = default;

QStringList NestDesignEngine::start(const NestInput& input, const SolverSettings& solver)
{
    if (running_)
        return {QStringLiteral("The design of the antenna is still running.")};
    // Checked before anything is reset, so a refused start leaves the last outcome as it was.
    const QStringList problems = nest_problems(input);
    if (!problems.isEmpty())
        return problems;
    outcome_ = NestDesignOutcome();
    solver_ = solver;
    solver_runs_ = 0;
    planner_ = std::make_unique<NestPlanner>(input);
    running_ = true;
    cancel_asked_ = false;
    // finished() never comes from inside start().
    QMetaObject::invokeMethod(this, &NestDesignEngine::next, Qt::QueuedConnection);
    return {};
}

void NestDesignEngine::cancel()
{
    if (!running_)
        return;
    // Between two evaluator runs the flag alone ends the design, when the queued next() sees it.
    cancel_asked_ = true;
    if (evaluator_.running())
        evaluator_.cancel();
}

void NestDesignEngine::next()
{
    if (cancel_asked_)
        return finish(RunState::Cancelled);
    if (planner_->done())
        return finish(RunState::Done);
    emit progress({planner_->step_words(), planner_->result().candidates});
    const NestAsk& ask = planner_->ask();
    QList<Antenna> designs;
    EvaluationOptions options = ask.options;
    // This list goes by design index, so it is rebuilt to match the designs that are kept.
    options.sole_band.clear();
    evaluated_.clear();
    for (int d = 0; d < int(ask.designs.size()); ++d)
        if (antenna_problems(ask.designs[d]).isEmpty()) {
            // If design 1 of 0, 1 and 2 is refused, this holds 0 and 2, and the evaluator's second
            // result belongs to design 2.
            evaluated_ << d;
            designs << ask.designs[d];
            if (d < ask.options.sole_band.size())
                options.sole_band << ask.options.sole_band[d];
        }
    // With nothing to run no signal would come, so the planner is told directly that none was
    // computed.
    if (designs.isEmpty())
        return evaluation_finished();
    const QList<Problem> problems = evaluator_.start(designs, options, solver_);
    if (!problems.isEmpty())
        finish(RunState::Failed, Failure{problems_text(problems)});
}

void NestDesignEngine::evaluation_finished()
{
    // After the end the planner is gone, and a late signal would reach for it.
    if (!running_)
        return;
    const EvaluationOutcome& evaluation = evaluator_.outcome();
    // When nothing ran, the evaluator's outcome does not belong to this step: its runs must not be
    // counted again, nor its state taken for this step's.
    const bool ran = !evaluated_.isEmpty();
    if (ran) {
        solver_runs_ += evaluation.solver_runs;
        if (evaluation.state == RunState::Cancelled || cancel_asked_)
            return finish(RunState::Cancelled);
        if (evaluation.state == RunState::Failed)
            return finish(RunState::Failed, evaluation.failure);
    }
    // The designs not run stay without figures.
    QList<DesignEvaluation> designs(planner_->ask().designs.size());
    // value() gives an empty evaluation where the evaluator returned fewer designs than it was
    // given.
    for (qsizetype i = 0; i < evaluated_.size(); ++i)
        designs[evaluated_[i]] = evaluation.designs.value(i);
    if (const std::optional<Failure> failure = planner_->tell(designs))
        return finish(RunState::Failed, failure);
    // The next step starts from the event loop, not from inside the evaluator's own signal.
    QMetaObject::invokeMethod(this, &NestDesignEngine::next, Qt::QueuedConnection);
}

void NestDesignEngine::finish(RunState state, const std::optional<Failure>& failure)
{
    outcome_.state = state;
    outcome_.failure = failure;
    // Taken before the planner is dropped, and also on a failure or a cancel, so that the outcome
    // holds what was found until then.
    if (planner_)
        outcome_.result = planner_->result();
    outcome_.result.solver_runs = solver_runs_;
    // A search can run to its end without one computed band; that counts as a failure. The test
    // for an empty list is needed because none_of is true for one.
    if (state == RunState::Done && !outcome_.result.figures.isEmpty()
        && std::none_of(outcome_.result.figures.begin(), outcome_.result.figures.end(),
                        [](const NestBandFigures& f) { return f.figures.computed; })) {
        outcome_.state = RunState::Failed;
        outcome_.failure = Failure{QStringLiteral("No design of the antenna could be computed: the solver gave no "
                                                  "finite numbers for any band.")};
    }
    // Cleared before the signal, so that a slot on finished() sees the engine at rest with its
    // outcome complete.
    running_ = false;
    planner_.reset();
    emit finished();
}

NestDesignOutcome run_nest_design(const NestInput& input, const SolverSettings& solver,
                                  const std::function<void(const NestProgress&)>& progress)
{
    NestDesignEngine engine;
    if (progress)
        QObject::connect(&engine, &NestDesignEngine::progress, &engine, progress);
    const QStringList problems = engine.start(input, solver);
    if (!problems.isEmpty()) {
        NestDesignOutcome outcome;
        outcome.state = RunState::Failed;
        outcome.failure = Failure{problems.join(QLatin1Char(' '))};
        return outcome;
    }
    // finished() is queued by start(), so it cannot have come before this wait begins.
    wait_for_end(engine);
    return engine.outcome();
}
