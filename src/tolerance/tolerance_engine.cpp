/*
 * Runs a tolerance study as a chain of evaluator batches driven by the event loop. evaluate()
 * starts a batch, evaluation_finished() reads it according to step_, and a queued call leads to
 * the next, until search_next() has the answer or a cancel or failure ends the study. Results
 * gather in outcome_, whose input the later steps read back, so read_design() must fill in the
 * elevation and the target F/B before the random builds are judged. The random builds at every
 * tolerance share the one set of unit errors drawn in start().
 */
#include "tolerance/tolerance_engine.h"

#include "band/band_check.h"
#include "band/band_figures.h"
#include "base/counted.h"
#include "base/number_forms.h"
#include "base/wait_for_end.h"
#include "tolerance/random_builds.h"

#include <cmath>

ToleranceEngine::ToleranceEngine(QObject* parent) : QObject(parent)
{
    connect(&evaluator_, &Evaluator::progress, this, [this](int finished_runs, int runs) {
        emit progress({step_words_, finished_runs, runs});
    });
    connect(&evaluator_, &Evaluator::finished, this, &ToleranceEngine::evaluation_finished);
}

ToleranceEngine::~ToleranceEngine() = default;

QStringList ToleranceEngine::start(const ToleranceInput& input, const SolverSettings& solver)
{
    // Refusing before anything is assigned leaves the running study's outcome and settings as they
    // were.
    if (running_)
        return {QStringLiteral("The tolerance study is still running.")};
    const QStringList problems = tolerance_problems(input);
    if (!problems.isEmpty())
        return problems;
    outcome_ = ToleranceOutcome();
    ToleranceResult& result = outcome_.result;
    result.input = input;
    // The band takes the antenna's own installation and radius, whatever the caller put there. The
    // elevation stays 0 until read_design() writes the one found.
    result.input.band.installation = input.antenna.installation;
    result.input.band.radius = input.antenna.radius;
    result.input.band.elevation = 0;
    solver_ = solver;
    dimensions_ = dimensions_of(input.antenna);
    build_dimensions_ = build_dimensions(input.antenna);
    // Drawn once from the seed: the search compares shares between tolerances, and fresh draws for
    // each would mix chance differences into them.
    unit_errors_ = unit_errors(input.samples, int(build_dimensions_.size()), input.seed, input.errors.distribution);
    search_ = std::make_unique<SideSearch>(input.share);
    running_ = true;
    cancel_asked_ = false;
    step_ = Step::Design;
    // finished() never comes from inside start().
    QMetaObject::invokeMethod(
        this, [this] { evaluate({outcome_.result.input.antenna}, QStringLiteral("the design")); },
        Qt::QueuedConnection);
    return {};
}

void ToleranceEngine::cancel()
{
    if (!running_)
        return;
    // The flag covers the gaps between batches, when a queued call is pending and the evaluator is
    // idle: the next evaluate() sees it and finishes as cancelled.
    cancel_asked_ = true;
    if (evaluator_.running())
        evaluator_.cancel();
}

void ToleranceEngine::evaluate(const QList<Antenna>& builds, const QString& step)
{
    if (cancel_asked_)
        return finish(RunState::Cancelled);
    const ToleranceResult& result = outcome_.result;
    EvaluationOptions options = band_evaluation(result.input.band);
    options.purpose = QStringLiteral("tolerance");
    // Over a ground the design's take-off angle is found first; the builds are read there too.
    if (step_ == Step::Design && result.input.antenna.installation.over_ground())
        options.elevations.clear();
    step_words_ = step;
    emit progress({step_words_, 0, 0});
    const QList<Problem> problems = evaluator_.start(builds, options, solver_);
    if (!problems.isEmpty())
        finish(RunState::Failed, Failure(problems_text(problems)));
    outcome_.result.builds += int(builds.size());
}

void ToleranceEngine::evaluation_finished()
{
    if (!running_)
        return;
    const EvaluationOutcome& evaluation = evaluator_.outcome();
    // Added before the state is looked at, so the runs of a cancelled or failed batch count too.
    outcome_.result.solver_runs += evaluation.solver_runs;
    if (evaluation.state == RunState::Cancelled || cancel_asked_)
        return finish(RunState::Cancelled);
    if (evaluation.state == RunState::Failed)
        return finish(RunState::Failed, evaluation.failure);
    switch (step_) {
    case Step::Design: {
        const QString problem = read_design(evaluation);
        if (!problem.isEmpty())
            return finish(RunState::Failed, Failure(problem));
        step_ = Step::Spread;
        const ToleranceResult& result = outcome_.result;
        const QList<Antenna> builds =
            sensitivity_builds(result.input.antenna, dimensions_) + random_builds(result.input.errors.side);
        // The lambda keeps its own copy of the list, as the local one is gone by the time the
        // event loop makes the call.
        QMetaObject::invokeMethod(
            this,
            [this, builds] {
                evaluate(
                    builds,
                    QStringLiteral("sensitivities and %1").arg(counted(int(unit_errors_.size()), "build", "builds")));
            },
            Qt::QueuedConnection);
        return;
    }
    case Step::Spread: read_spread(evaluation); break;
    case Step::Search: read_search(evaluation); break;
    }
    QMetaObject::invokeMethod(this, &ToleranceEngine::search_next, Qt::QueuedConnection);
}

QString ToleranceEngine::read_design(const EvaluationOutcome& evaluation)
{
    ToleranceResult& result = outcome_.result;
    const BandEvaluation& band = evaluation.designs.value(0).bands.value(0);
    if (!band.problem.isEmpty())
        return band.problem;
    // Written before figures_of() is called, which passes this band on with its elevation; later
    // batches take their options from it too.
    result.input.band.elevation = band.elevation;
    result.design = figures_of(evaluation, 0, 1).value(0);
    if (!result.design.computed)
        return QStringLiteral("The design itself could not be computed: the solver gave no finite numbers for it "
                              "over the band.");
    // With no target asked, a lowest F/B of 18 dB gives 15 dB. The design then meets its own
    // target, and only the SWR limit can make it fail.
    result.target_fb = result.input.target_fb.value_or(result.design[Figure::LowestFb] - 3);
    return {};
}

void ToleranceEngine::read_spread(const EvaluationOutcome& evaluation)
{
    ToleranceResult& result = outcome_.result;
    // With 5 dimensions and 200 samples, designs 0 to 9 are the differences and 10 to 209 the
    // random builds, the order in which evaluation_finished() joined them.
    const qsizetype differences = 2 * dimensions_.size();
    result.sensitivities =
        sensitivities(result.input.antenna, dimensions_, figures_of(evaluation, 0, differences), result.input.errors);
    result.spread = spread_of(figures_of(evaluation, differences, unit_errors_.size()), result.target_fb,
                              result.input.band.swr_limit);
    // The batch at the input's own errors doubles as the search's first trial. A design outside
    // the limits needs no search: search_next() ends the study on the same test.
    if (within_limits(result.design, result.target_fb, result.input.band.swr_limit))
        search_->take(result.input.errors.side, result.spread.share());
}

void ToleranceEngine::read_search(const EvaluationOutcome& evaluation)
{
    const ToleranceResult& result = outcome_.result;
    const Spread spread =
        spread_of(figures_of(evaluation, 0, unit_errors_.size()), result.target_fb, result.input.band.swr_limit);
    search_->take(trying_side_, spread.share());
}

void ToleranceEngine::search_next()
{
    ToleranceResult& result = outcome_.result;
    if (!within_limits(result.design, result.target_fb, result.input.band.swr_limit)) {
        result.answer.kind = ToleranceAnswer::Kind::DesignFails;
        return finish(RunState::Done);
    }
    const std::optional<double> side = search_->next();
    if (!side) {
        result.answer = search_->answer();
        return finish(RunState::Done);
    }
    // Both are set before the batch starts: step_ sends its end to read_search(), which reports
    // the share to the search under trying_side_.
    step_ = Step::Search;
    trying_side_ = *side;
    evaluate(random_builds(*side), QStringLiteral("builds with sides within ±%1 mm").arg(general_text(*side * 1000)));
}

// Reads a run of the batch's designs by position. value() gives a default entry where the
// evaluation has none, but bands[0] has no such guard: it relies on tolerance_problems() having
// turned away an antenna without bands.
QList<BuildFigures> ToleranceEngine::figures_of(const EvaluationOutcome& evaluation, qsizetype from,
                                                qsizetype count) const
{
    const ToleranceInput& input = outcome_.result.input;
    QList<BuildFigures> figures;
    for (qsizetype i = from; i < from + count; ++i)
        figures.append(
            build_figures(evaluation.designs.value(i).bands.value(0), input.band, input.antenna.bands[0].frequency));
    return figures;
}

QList<Antenna> ToleranceEngine::random_builds(double side) const
{
    const ToleranceInput& input = outcome_.result.input;
    BuildErrors errors = input.errors;
    // Only the side's tolerance is replaced; the position's and the distribution stay as asked.
    errors.side = side;
    QList<Antenna> builds;
    for (const QList<double>& unit : unit_errors_)
        builds.append(built(input.antenna, build_dimensions_, unit, errors));
    return builds;
}

void ToleranceEngine::finish(RunState state, const std::optional<Failure>& failure)
{
    outcome_.state = state;
    outcome_.failure = failure;
    // Cleared before the signal, so a slot on finished() finds running() false and the state
    // already set.
    running_ = false;
    emit finished();
}

ToleranceOutcome run_tolerance(const ToleranceInput& input, const SolverSettings& solver,
                               const std::function<void(const ToleranceProgress&)>& progress)
{
    ToleranceEngine engine;
    if (progress)
        QObject::connect(&engine, &ToleranceEngine::progress, &engine, progress);
    const QStringList problems = engine.start(input, solver);
    if (!problems.isEmpty()) {
        ToleranceOutcome outcome;
        outcome.state = RunState::Failed;
        outcome.failure = Failure(problems.join(u'\n'));
        return outcome;
    }
    // start() only queues the first batch, so finished() cannot have come before the waiting
    // begins.
    wait_for_end(engine);
    return engine.outcome();
}

QStringList tolerance_problems(const ToleranceInput& input)
{
    QStringList problems;
    // The band's own settings; whether the loops clear the ground is the antenna's check, in the evaluator.
    BandInput band = input.band;
    band.installation = Installation();
    // The same radius start() puts in the band, so the check sees what will run.
    band.radius = input.antenna.radius;
    for (const BandProblem& problem : check_band_input(band))
        problems << problem.sentence;
    if (input.antenna.bands.isEmpty())
        problems << QStringLiteral("There is no design to study.");
    if (input.samples < 1 || input.samples > kMaxToleranceSamples)
        problems << QStringLiteral("The number of builds must be from 1 to %1.").arg(kMaxToleranceSamples);
    if (!(input.errors.side >= 0 && std::isfinite(input.errors.side)))
        problems << QStringLiteral("The loops' sides' tolerance must be 0 or more.");
    if (!(input.errors.position >= 0 && std::isfinite(input.errors.position)))
        problems << QStringLiteral("The boom positions' tolerance must be 0 or more.");
    // Written as a negated range so that NaN, which fails every comparison, is reported too.
    if (!(input.share > 0 && input.share <= 1))
        problems << QStringLiteral("The share of builds that must keep the limits must be above 0 and at most 1.");
    return problems;
}
