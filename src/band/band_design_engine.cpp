#include "band/band_design_engine.h"
#include "base/wait_for_end.h"

#include "band/band_check.h"
#include "band/band_runs.h"
#include "base/counted.h"
#include "nec/takeoff.h"
#include "optimize/search.h"

#include <cmath>

namespace {

const QString kBefore = QStringLiteral("before");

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
    connect(&batch_, &SolverBatch::run_finished, this, [this](int index, int, int) { run_finished(index); });
    connect(&batch_, &SolverBatch::finished, this, &BandDesignEngine::batch_finished);
}

BandDesignEngine::~BandDesignEngine() = default;

QList<BandProblem> BandDesignEngine::start(const BandInput& input, const std::optional<QuadDesign>& before,
                                           const SolverSettings& solver, int budget)
{
    if (running_)
        return {{BandField::Low, QStringLiteral("The design for the band is still running.")}};
    const QList<BandProblem> problems = check_band_input(input);
    if (!problems.isEmpty())
        return problems;

    outcome_ = BandDesignOutcome();
    sizes_.clear();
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
    before_runs_ = result.has_before;
    // finished() never comes from inside start().
    takeoff_runs_ = input.installation.over_ground();
    result.input.elevation = 0;
    if (result.has_before)
        result.before.installation = input.installation;
    QMetaObject::invokeMethod(this, takeoff_runs_ ? &BandDesignEngine::find_takeoff : &BandDesignEngine::next_batch,
                              Qt::QueuedConnection);
    return {};
}

void BandDesignEngine::cancel()
{
    if (!running_)
        return;
    cancel_asked_ = true;
    if (batch_.running())
        batch_.cancel();
}

void BandDesignEngine::find_takeoff()
{
    if (cancel_asked_)
        return finish(BandDesignOutcome::State::Cancelled);
    outcome_.result.solver_runs += 1;
    batch_.start({{QStringLiteral("takeoff"), takeoff_deck(band_start(outcome_.result.input)),
                   QStringLiteral("the search for the take-off angle %2")}},
                 solver_, 1, QStringLiteral("band-design"));
}

QString BandDesignEngine::read_takeoff()
{
    takeoff_runs_ = false;
    const DeckRun& run = batch_.runs().front();
    const QuadDesign start = band_start(outcome_.result.input);
    const std::optional<double> angle = takeoff_from_report(parse_report(run.report), forward_phi(start));
    if (!angle)
        return QStringLiteral("The solver %1 gave no finite gains in the vertical plane through the boom of "
                              "Pre-calc's design at %2 MHz, so the take-off angle could not be found.")
                   .arg(batch_.solver().name(), QString::number(start.frequency, 'f', 3))
            + SolverService::said(run.outcome, run.report);
    outcome_.result.input.elevation = *angle;
    return {};
}

void BandDesignEngine::next_batch()
{
    if (cancel_asked_)
        return finish(BandDesignOutcome::State::Cancelled);
    const std::vector<Point> points = search_->ask();
    if (points.empty())
        return finish(BandDesignOutcome::State::Done);
    const BandInput& input = outcome_.result.input;
    candidates_.clear();
    for (const Point& p : points)
        candidates_ << design_at(p, input);
    sizes_ = run_sizes(int(candidates_.size()));
    QList<BatchDeck> decks = candidate_decks(candidates_, sizes_, input);
    if (before_runs_)
        decks.append(
            {kBefore, band_deck(outcome_.result.before, input), QStringLiteral("the main window's model at %1 %2")});
    outcome_.result.solver_runs += int(decks.size());
    batch_.start(decks, solver_, 2, QStringLiteral("band-design"));
}

void BandDesignEngine::run_finished(int index)
{
    if (index >= sizes_.size())
        return; // the model before
    progress_.candidates += sizes_[index];
    emit progress(progress_);
}

void BandDesignEngine::take_if_better(const QuadDesign& design, const BandFigures& figures)
{
    // The order of better(): within the limits, the goal; outside them, the
    // smallest excess over them, then the goal.
    const Score score = band_score(figures, outcome_.result.input);
    if (progress_.has_best && !better(score, best_score_))
        return;
    best_score_ = score;
    progress_.has_best = true;
    progress_.best = figures;
    progress_.best_meets_limits = meets_limits(figures, outcome_.result.input);
    outcome_.result.design = design;
}

QString BandDesignEngine::read_runs()
{
    const BandInput& input = outcome_.result.input;
    const QList<DeckRun>& runs = batch_.runs();
    std::vector<Score> scores;
    qsizetype first = 0;
    for (qsizetype r = 0; r < sizes_.size(); ++r) {
        const QList<QuadDesign> designs = candidates_.mid(first, sizes_[r]);
        first += sizes_[r];
        QString problem;
        const QList<BandFigures> figures = read_run(runs[r], designs, input, batch_.solver(), problem);
        if (!problem.isEmpty())
            return problem;
        for (qsizetype i = 0; i < figures.size(); ++i) {
            scores.push_back(band_score(figures[i], input));
            take_if_better(designs[i], figures[i]);
        }
    }
    if (before_runs_) {
        BandDesignResult& result = outcome_.result;
        const QList<BandFigures> figures =
            read_run(runs.back(), {result.before}, input, batch_.solver(), result.before_problem);
        if (!figures.isEmpty()) {
            result.before_figures = figures.front();
            // Its own lengths, to the last digit: the seed of it was rounded to the millimetre.
            if (may_stand_for(result.before, input))
                take_if_better(result.before, result.before_figures);
        }
        before_runs_ = false;
    }
    search_->tell(scores);
    return {};
}

void BandDesignEngine::batch_finished()
{
    if (!running_)
        return;
    switch (batch_.state()) {
    case SolverBatch::State::Cancelled: return finish(BandDesignOutcome::State::Cancelled);
    case SolverBatch::State::Failed: return finish(BandDesignOutcome::State::Failed, batch_.error());
    case SolverBatch::State::Done: break;
    }
    const QString problem = takeoff_runs_ ? read_takeoff() : read_runs();
    if (!problem.isEmpty())
        return finish(BandDesignOutcome::State::Failed, problem);
    emit progress(progress_);
    // The next batch starts from the event loop, not from inside the batch's own signal.
    QMetaObject::invokeMethod(this, &BandDesignEngine::next_batch, Qt::QueuedConnection);
}

void BandDesignEngine::finish(BandDesignOutcome::State state, const QString& error)
{
    BandDesignResult& result = outcome_.result;
    result.candidates = search_->evaluations();
    result.budget_spent = search_->budget_spent();
    result.figures = progress_.best;
    result.meets_limits = progress_.best_meets_limits;
    if (state == BandDesignOutcome::State::Done && !progress_.best.computed)
        state = BandDesignOutcome::State::Failed;
    outcome_.state = state;
    outcome_.error = error;
    if (state == BandDesignOutcome::State::Failed && error.isEmpty())
        outcome_.error = QStringLiteral("No design for the band could be computed: the solver gave no finite "
                                        "numbers for any of the %1 tried.")
                             .arg(counted(result.candidates, "design", "designs"));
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
    if (!problems.isEmpty()) {
        BandDesignOutcome outcome;
        outcome.state = BandDesignOutcome::State::Failed;
        outcome.error = problem_lines(problems);
        return outcome;
    }
    wait_for_end(engine);
    return engine.outcome();
}
