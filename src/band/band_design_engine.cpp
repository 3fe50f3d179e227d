/*
 * Searches for the best design for a band as a chain of evaluations on one shared evaluator. Over
 * ground it first finds the take-off angle, then evaluates a batch of candidates, then the user's
 * earlier model if usable, then further batches until the search has no more to ask. step_ tells
 * evaluation_finished() whose results have arrived; it reads them and queues the next step. The
 * best design so far is kept by take_if_better(), and each end of a started design goes through
 * finish(), which needs search_ still alive.
 */
#include "band/band_design_engine.h"
#include "base/wait_for_end.h"

#include "band/band_check.h"
#include "base/counted.h"
#include "design/antenna_check.h"
#include "optimize/search.h"

#include <cmath>

namespace {

// Guards the evaluation and the search against an earlier model with a length or frequency that is
// zero, negative or not finite; such a model is reported in before_problem and the design goes on
// without it.
bool usable(const QuadDesign& d)
{
    for (double v : {d.frequency, d.radius, d.driven, d.second, d.spacing})
        if (!std::isfinite(v) || v <= 0)
            return false;
    return true;
}

} // namespace

BandDesignEngine::BandDesignEngine(QObject* parent) : QObject(parent)
{
    connect(&evaluator_, &Evaluator::run_finished, this, &BandDesignEngine::run_finished);
    connect(&evaluator_, &Evaluator::finished, this, &BandDesignEngine::evaluation_finished);
}

BandDesignEngine::~BandDesignEngine() = default;

// Returns the problems when it refuses to start; finished() does not follow then, and the outcome
// of the design before stays untouched.
QList<BandProblem> BandDesignEngine::start(const BandInput& input, const std::optional<QuadDesign>& before,
                                           const SolverSettings& solver, int budget)
{
    if (running_)
        return {{BandField::Low, QStringLiteral("The design for the band is still running.")}};
    const QList<BandProblem> problems = check_band_input(input);
    if (!problems.isEmpty())
        return problems;

    outcome_ = BandDesignOutcome();
    BandDesignResult& result = outcome_.result;
    result.input = input;
    if (before) {
        result.before = *before;
        result.has_before = usable(*before);
        if (!result.has_before)
            result.before_problem = QStringLiteral("The model in the main window has a length, radius or "
                                                   "frequency that is not above 0, so it was not evaluated.");
    }
    progress_ = BandProgress();
    progress_.goal = input.goal;
    progress_.budget = budget;
    best_score_ = Score();
    solver_ = solver;
    // The model the user had is seen by the search too: what it finds is never worse.
    search_ = std::make_unique<Search>(
        band_search_options(input, budget, result.has_before ? before : std::optional<QuadDesign>()));
    running_ = true;
    cancel_asked_ = false;
    // Holds until read_takeoff() puts in the angle found over ground; in free space it stays 0.
    // Later steps use this copy of the input, not the caller's.
    result.input.elevation = 0;
    // The earlier model is evaluated in the installation now asked for, so that its figures
    // compare with those of the candidates.
    if (result.has_before)
        result.before.installation = input.installation;
    // finished() never comes from inside start().
    before_pending_ = result.has_before;
    QMetaObject::invokeMethod(
        this, input.installation.over_ground() ? &BandDesignEngine::find_takeoff : &BandDesignEngine::next_batch,
        Qt::QueuedConnection);
    return {};
}

void BandDesignEngine::cancel()
{
    if (!running_)
        return;
    // The flag is needed besides the evaluator's own cancel: between two steps no evaluation runs,
    // and the step already queued must see that it is to stop.
    cancel_asked_ = true;
    if (evaluator_.running())
        evaluator_.cancel();
}

void BandDesignEngine::find_takeoff()
{
    if (cancel_asked_)
        return finish(BandDesignOutcome::State::Cancelled);
    step_ = Step::Takeoff;
    EvaluationOptions options = band_evaluation(outcome_.result.input);
    // No elevation given means that the evaluation is to search for the angle itself, here on the
    // search's starting design.
    options.elevations.clear();
    options.figures = false; // the take-off angle alone
    const QList<Problem> problems = evaluator_.start({antenna_of(band_start(outcome_.result.input))}, options, solver_);
    if (!problems.isEmpty())
        finish(BandDesignOutcome::State::Failed, Failure{problems_text(problems)});
}

QString BandDesignEngine::read_takeoff()
{
    // value(0) yields a default evaluation when a list is empty, where an index would be out of
    // range.
    const BandEvaluation& band = evaluator_.outcome().designs.value(0).bands.value(0);
    if (!band.takeoff_found)
        return band.problem;
    outcome_.result.input.elevation = band.elevation;
    return {};
}

void BandDesignEngine::evaluate_before()
{
    if (cancel_asked_)
        return finish(BandDesignOutcome::State::Cancelled);
    step_ = Step::Before;
    // Cleared before the start, so that the model gets one attempt even if it is refused.
    before_pending_ = false;
    BandDesignResult& result = outcome_.result;
    const QList<Problem> problems =
        evaluator_.start({antenna_of(result.before)}, band_evaluation(result.input), solver_);
    if (problems.isEmpty())
        return;
    // A refusal here does not end the design, unlike one of the take-off or of a batch: the reason
    // is kept and the search goes on. As no evaluation was started, the next step has to be queued
    // from here.
    result.before_problem = problems_text(problems);
    QMetaObject::invokeMethod(this, &BandDesignEngine::next_batch, Qt::QueuedConnection);
}

void BandDesignEngine::read_before()
{
    BandDesignResult& result = outcome_.result;
    const EvaluationOutcome& evaluation = evaluator_.outcome();
    if (evaluation.state != EvaluationOutcome::State::Done) {
        result.before_problem = sentence_of(evaluation.failure);
        return;
    }
    // The figures are kept for comparison even when the model may not stand as a result.
    result.before_figures = band_figures(evaluation.designs[0].bands[0], result.input);
    // Its own lengths, to the last digit: the seed of it was rounded to the millimetre.
    if (may_stand_for(result.before, result.input))
        take_if_better(result.before, result.before_figures);
}

void BandDesignEngine::next_batch()
{
    if (cancel_asked_)
        return finish(BandDesignOutcome::State::Cancelled);
    step_ = Step::Candidates;
    // Each ask() is answered by one tell() in read_candidates(), with a score for each point in
    // the same order.
    const std::vector<Point> points = search_->ask();
    if (points.empty())
        return finish(BandDesignOutcome::State::Done);
    const BandInput& input = outcome_.result.input;
    candidates_.clear();
    evaluated_.clear();
    QList<Antenna> antennas;
    for (const Point& p : points) {
        candidates_ << design_at(p, input);
        const Antenna antenna = antenna_of(candidates_.back());
        // A candidate the antenna's checks refuse is not run: it scores as not computed.
        if (antenna_problems(antenna).isEmpty()) {
            // Maps the evaluator's designs back to the candidates. If the second of three is
            // refused, evaluated_ is {0, 2}: the evaluator's design 1 is candidate 2, and
            // candidate 1 has no entry.
            evaluated_ << int(candidates_.size()) - 1;
            antennas << antenna;
        }
    }
    const QList<Problem> problems = evaluator_.start(antennas, band_evaluation(input), solver_);
    if (!problems.isEmpty())
        finish(BandDesignOutcome::State::Failed, Failure{problems_text(problems)});
}

void BandDesignEngine::run_finished(int structures)
{
    // The runs for the take-off angle and the earlier model are not candidates and must not
    // advance the count.
    if (step_ != Step::Candidates)
        return;
    progress_.candidates += structures;
    emit progress(progress_);
}

void BandDesignEngine::read_candidates()
{
    const BandInput& input = outcome_.result.input;
    const QList<DesignEvaluation>& evaluated = evaluator_.outcome().designs;
    std::vector<Score> scores;
    for (qsizetype c = 0; c < candidates_.size(); ++c) {
        // The place in evaluated_ is the index of the evaluator's design; -1 marks a refused
        // candidate, which gets empty figures but still a score, because the search expects one
        // for every point.
        const qsizetype e = evaluated_.indexOf(int(c));
        const BandFigures figures = e < 0 ? BandFigures() : band_figures(evaluated[e].bands[0], input);
        scores.push_back(band_score(figures, input));
        take_if_better(candidates_[c], figures);
    }
    // Adds the refused candidates, which run_finished() never saw: with three asked and one
    // refused, this adds 1.
    progress_.candidates += int(candidates_.size() - evaluated_.size());
    search_->tell(scores);
}

void BandDesignEngine::evaluation_finished()
{
    if (!running_)
        return;
    const EvaluationOutcome& evaluation = evaluator_.outcome();
    outcome_.result.solver_runs += evaluation.solver_runs;
    // cancel_asked_ is tested as well, since the evaluation may have ended normally just before
    // the cancel took effect.
    if (evaluation.state == EvaluationOutcome::State::Cancelled || cancel_asked_)
        return finish(BandDesignOutcome::State::Cancelled);
    // Comes before the test for failure because a failed evaluation of the earlier model only
    // leaves a note, while in the other steps a failure ends the design.
    if (step_ == Step::Before) {
        read_before();
    } else if (evaluation.state == EvaluationOutcome::State::Failed) {
        return finish(BandDesignOutcome::State::Failed, evaluation.failure);
    } else if (step_ == Step::Takeoff) {
        const QString problem = read_takeoff();
        if (!problem.isEmpty())
            return finish(BandDesignOutcome::State::Failed, Failure{problem});
    } else {
        read_candidates();
        emit progress(progress_);
    }
    // The next step starts from the event loop, not from inside the evaluator's own signal.
    const bool before_next = step_ == Step::Candidates && before_pending_;
    // before_pending_ is true only until the earlier model has had its turn, so this detour
    // follows the first batch and no later one.
    QMetaObject::invokeMethod(this, before_next ? &BandDesignEngine::evaluate_before : &BandDesignEngine::next_batch,
                              Qt::QueuedConnection);
}

void BandDesignEngine::take_if_better(const QuadDesign& design, const BandFigures& figures)
{
    // The order of better(): within the limits, the goal; outside them, the
    // smallest excess over them, then the goal.
    const Score score = band_score(figures, outcome_.result.input);
    // The first design is taken whatever its score, even if it was not computed, so best_score_ is
    // not compared while it is still the default.
    if (progress_.has_best && !better(score, best_score_))
        return;
    best_score_ = score;
    progress_.has_best = true;
    progress_.best = figures;
    progress_.best_meets_limits = meets_limits(figures, outcome_.result.input);
    outcome_.result.design = design;
}

void BandDesignEngine::finish(BandDesignOutcome::State state, const std::optional<Failure>& failure)
{
    BandDesignResult& result = outcome_.result;
    // Read before search_ is released below. The best design so far goes into the result in every
    // state, a cancelled one included.
    result.candidates = search_->evaluations();
    result.budget_spent = search_->budget_spent();
    result.figures = progress_.best;
    result.meets_limits = progress_.best_meets_limits;
    // The search can run to its end with nothing computed, as the first design is taken
    // regardless; that counts as a failure and gets its own sentence.
    if (state == BandDesignOutcome::State::Done && !progress_.best.computed)
        state = BandDesignOutcome::State::Failed;
    outcome_.state = state;
    outcome_.failure = failure;
    if (state == BandDesignOutcome::State::Failed && !failure)
        outcome_.failure = Failure{QStringLiteral("No design for the band could be computed: the solver gave no finite "
                                                  "numbers for any of the %1 tried.")
                                       .arg(counted(result.candidates, "design", "designs"))};
    // Cleared before the signal, so that a slot may start the next design.
    running_ = false;
    search_.reset();
    emit finished();
}

BandDesignOutcome run_band_design(const BandInput& input, const std::optional<QuadDesign>& before,
                                  const SolverSettings& solver, int budget,
                                  const std::function<void(const BandProgress&)>& progress)
{
    BandDesignEngine engine;
    if (progress)
        QObject::connect(&engine, &BandDesignEngine::progress, &engine, progress);
    const QList<BandProblem> problems = engine.start(input, before, solver, budget);
    // Must return before the wait: a refused start sends no finished(), so there would be nothing
    // to wait for.
    if (!problems.isEmpty()) {
        BandDesignOutcome outcome;
        outcome.state = BandDesignOutcome::State::Failed;
        outcome.failure = Failure{problem_lines(problems)};
        return outcome;
    }
    wait_for_end(engine);
    return engine.outcome();
}
