/*
 * Turns a measured and a modelled resonance into a trim by running the model at other driven
 * lengths until two estimates settle. start() plans, seeds curve_ with the resonance already known
 * and calls run_round(); evaluation_finished() counts the runs in; round_finished() adds their
 * resonances to curve_, estimates both targets anew and either starts another round or ends.
 * Rounds are joined through the event loop because run_round() destroys the evaluators of the
 * round before. Each end, failed or not, goes through finish().
 */
#include "analysis/trim_engine.h"
#include "base/wait_for_end.h"

#include <cmath>

TrimEngine::TrimEngine(QObject* parent) : QObject(parent) {}

TrimEngine::~TrimEngine() = default;

void TrimEngine::start(const AnalysisResult& modelled, const QList<ImpedancePoint>& measured, LengthUnits units,
                       const SolverSettings& solver)
{
    if (running_)
        return;
    running_ = true;
    model_ = modelled.model;
    z0_ = modelled.options.z0;
    units_ = units;
    solver_ = solver;
    rounds_ = 0;
    solver_runs_ = 0;
    const Resonances measured_resonances = find_resonances(measured, z0_);
    const Resonances model_resonances = find_resonances(impedance_points(modelled.sweep), z0_);
    plan_ = plan_trim(measured_resonances, model_resonances, modelled.options.start, modelled.options.stop);
    if (!plan_.problem.isEmpty()) {
        advice_ = trim_without_advice(plan_, plan_.problem);
        finish_soon();
        return;
    }
    // The modelled sweep already gives one point of the curve, so the first round needs only the
    // lengths either side of it: a half side of 2.5 m is followed by runs at 2.4875 and 2.5125 m.
    curve_ = {CurvePoint{model_.driven, *plan_.model}};
    built_ = Target{*plan_.measured, model_.driven};
    wanted_ = Target{model_.frequency, model_.driven};
    const double centre = *plan_.model;
    run_round({model_.driven * (1 - kTrimStep), model_.driven * (1 + kTrimStep)}, {centre, centre});
}

void TrimEngine::run_round(const QList<double>& lengths, const QList<double>& centres)
{
    ++rounds_;
    round_lengths_ = lengths;
    evaluators_.clear();
    evaluations_going_ = 0;
    refused_.clear();
    for (qsizetype i = 0; i < lengths.size(); ++i) {
        const SensitivitySweep sweep = sensitivity_sweep(centres[i], *plan_.model);
        QuadDesign changed = model_;
        changed.driven = lengths[i];
        EvaluationOptions options;
        options.frequencies = {linear_steps(sweep.start, sweep.stop, sweep.points)};
        options.elevations = {0}; // the feed impedance is all it needs: no search for a take-off angle
        options.parallel = 1;
        options.purpose = QStringLiteral("trim");
        evaluators_.push_back(std::make_unique<Evaluator>());
        Evaluator* evaluator = evaluators_.back().get();
        connect(evaluator, &Evaluator::finished, this, &TrimEngine::evaluation_finished);
        // Only an accepted run is counted, since evaluations_going_ says how many ends are still
        // to be waited for.
        const QList<Problem> problems = evaluator->start({antenna_of(changed)}, options, solver_);
        if (problems.isEmpty())
            ++evaluations_going_;
        else
            refused_ = problems_text(problems);
    }
    if (refused_.isEmpty())
        return;
    for (const auto& evaluator : evaluators_)
        evaluator->cancel();
    // With no run accepted, no evaluator will bring the round to its end, so that end is queued
    // here.
    if (evaluations_going_ == 0)
        QMetaObject::invokeMethod(this, &TrimEngine::round_finished, Qt::QueuedConnection);
}

// Leaves running_ set: the advice is made later, when round_finished() finds a run in the
// Cancelled state.
void TrimEngine::cancel()
{
    if (!running_)
        return;
    for (const auto& evaluator : evaluators_)
        evaluator->cancel();
}

void TrimEngine::finish_soon()
{
    // Never from inside start(): its caller connects to finished() first.
    QMetaObject::invokeMethod(
        this, [this] { finish(advice_); }, Qt::QueuedConnection);
}

void TrimEngine::finish(const TrimAdvice& advice)
{
    // From finish_soon() this assigns advice_ to itself, which changes nothing. running_ is
    // cleared before the signal so that a slot may call start() again.
    advice_ = advice;
    running_ = false;
    emit finished();
}

// Needs an evaluation that neither failed nor was cancelled, as it reads the one design and one
// band that run_round() asked for. A single frequency without a finite impedance rejects the
// sweep, since a gap could hide or shift the crossing. The resonance sought is of the
// measurement's kind, so that like is compared with like.
std::optional<double> TrimEngine::resonance(const EvaluationOutcome& outcome, double driven, QString& problem) const
{
    const QList<PointFigures>& figures = outcome.designs[0].bands[0].points;
    QList<ImpedancePoint> points;
    for (const PointFigures& point : figures)
        if (std::isfinite(point.z.real()) && std::isfinite(point.z.imag()))
            points << ImpedancePoint{point.frequency, point.z};
    const QString which = QStringLiteral("the model with a driven half side of %1 m").arg(driven, 0, 'f', 4);
    if (points.size() != figures.size()) {
        problem = QStringLiteral("The solver gave no finite feed impedance at %1 of the %2 frequencies of %3.")
                      .arg(figures.size() - points.size())
                      .arg(figures.size())
                      .arg(which);
        return std::nullopt;
    }
    const std::optional<double> f = resonance_of(find_resonances(points, z0_), plan_.kind);
    if (!f)
        problem = QStringLiteral("The sweep of %1 shows no resonance from %2 to %3 MHz.")
                      .arg(which, QString::number(points.constFirst().frequency, 'f', 3),
                           QString::number(points.constLast().frequency, 'f', 3));
    return f;
}

void TrimEngine::evaluation_finished()
{
    if (--evaluations_going_ > 0 || !running_)
        return;
    // The next round starts from the event loop, not from inside an evaluator's own signal.
    QMetaObject::invokeMethod(this, &TrimEngine::round_finished, Qt::QueuedConnection);
}

void TrimEngine::round_finished()
{
    const QString failed = QStringLiteral("No trim could be worked out from the model's sensitivity. ");
    QString problem = refused_;
    bool cancelled = false;
    for (const auto& evaluator : evaluators_) {
        const EvaluationOutcome& outcome = evaluator->outcome();
        solver_runs_ += outcome.solver_runs;
        cancelled = cancelled || outcome.state == EvaluationOutcome::State::Cancelled;
        if (outcome.state == EvaluationOutcome::State::Failed && problem.isEmpty())
            problem = sentence_of(outcome.failure);
    }
    // A refusal comes before a cancellation because run_round() itself cancels the other run when
    // one length is refused; the advice must give the cause, not its effect.
    if (!problem.isEmpty())
        return finish(trim_without_advice(plan_, failed + problem));
    if (cancelled)
        return finish(trim_without_advice(plan_, failed + QStringLiteral("The model's runs were cancelled.")));
    for (qsizetype i = 0; i < round_lengths_.size(); ++i) {
        const std::optional<double> f = resonance(evaluators_[size_t(i)]->outcome(), round_lengths_[i], problem);
        if (!f)
            return finish(trim_without_advice(plan_, failed + problem));
        curve_ << CurvePoint{round_lengths_[i], *f};
    }

    // A length is found once a run lies on its estimate: the run at the last
    // estimate moved it by next to nothing.
    QList<double> lengths, centres;
    // Both targets are estimated again in every round, even one found before, since new points can
    // move either. With an estimate of 2.5000 m, a run at 2.50005 m settles it (0.00005 is below
    // kTrimSettled), while one at 2.5003 m does not and 2.5000 m joins the next round.
    for (Target* target : {&built_, &wanted_}) {
        target->driven = driven_for(curve_, target->frequency);
        bool found = false;
        for (const CurvePoint& point : std::as_const(curve_))
            found = found || std::fabs(point.driven - target->driven) < kTrimSettled;
        if (!found) {
            lengths << target->driven;
            centres << target->frequency;
        }
    }
    // At the last round the latest estimates are used even if a run has not confirmed them.
    if (lengths.isEmpty() || rounds_ >= kTrimMaxRounds)
        return finish(trim_advice(plan_, model_, built_.driven, wanted_.driven, units_));
    run_round(lengths, centres);
}

TrimAdvice run_trim(const AnalysisResult& modelled, const QList<ImpedancePoint>& measured, LengthUnits units,
                    const SolverSettings& solver)
{
    TrimEngine engine;
    engine.start(modelled, measured, units, solver);
    wait_for_end(engine);
    return engine.advice();
}
