#include "analysis/trim_engine.h"
#include "base/wait_for_end.h"

#include "nec/report_parser.h"

#include <cmath>

TrimEngine::TrimEngine(QObject* parent) : QObject(parent)
{
    connect(&batch_, &SolverBatch::finished, this, &TrimEngine::batch_finished);
}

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
    round_points_.clear();
    QList<BatchDeck> decks;
    for (qsizetype i = 0; i < lengths.size(); ++i) {
        const SensitivitySweep sweep = sensitivity_sweep(centres[i], *plan_.model);
        round_points_ << sweep.points;
        decks.append({QStringLiteral("driven-%1").arg(i + 1), sensitivity_deck(model_, lengths[i], sweep),
                      QStringLiteral("the model's sweep of %1 %2 with another driven loop")});
    }
    solver_runs_ += int(decks.size());
    batch_.start(decks, solver_, 2, QStringLiteral("trim"));
}

void TrimEngine::cancel()
{
    if (running_ && batch_.running())
        batch_.cancel();
}

void TrimEngine::finish_soon()
{
    // Never from inside start(): its caller connects to finished() first.
    QMetaObject::invokeMethod(
        this, [this] { finish(advice_); }, Qt::QueuedConnection);
}

void TrimEngine::finish(const TrimAdvice& advice)
{
    advice_ = advice;
    running_ = false;
    emit finished();
}

std::optional<double> TrimEngine::run_resonance(const DeckRun& run, double driven, int frequencies,
                                                QString& problem) const
{
    QList<ImpedancePoint> points;
    for (const FrequencyBlock& block : parse_report(run.report))
        if (block.has_feed && std::isfinite(block.frequency) && std::isfinite(block.resistance)
            && std::isfinite(block.reactance))
            points << ImpedancePoint{block.frequency, {block.resistance, block.reactance}};
    const QString which = QStringLiteral("the model with a driven half side of %1 m").arg(driven, 0, 'f', 4);
    if (points.size() != frequencies) {
        problem = QStringLiteral("The solver's report on %1 holds %2 of its %3 frequencies.")
                      .arg(which)
                      .arg(points.size())
                      .arg(frequencies);
        if (run.outcome.crashed || run.outcome.exit_code != 0)
            problem += QStringLiteral(" ") + batch_.solver().ended_words(run.outcome) + QStringLiteral(".");
        problem += SolverService::said(run.outcome, run.report);
        return std::nullopt;
    }
    const std::optional<double> resonance = resonance_of(find_resonances(points, z0_), plan_.kind);
    if (!resonance)
        problem = QStringLiteral("The sweep of %1 shows no resonance from %2 to %3 MHz.")
                      .arg(which, QString::number(points.constFirst().frequency, 'f', 3),
                           QString::number(points.constLast().frequency, 'f', 3));
    return resonance;
}

void TrimEngine::batch_finished()
{
    if (!running_)
        return;
    const QString failed = QStringLiteral("No trim could be worked out from the model's sensitivity. ");
    switch (batch_.state()) {
    case SolverBatch::State::Done: break;
    case SolverBatch::State::Failed: return finish(trim_without_advice(plan_, failed + batch_.error()));
    case SolverBatch::State::Cancelled:
        return finish(trim_without_advice(plan_, failed + QStringLiteral("The model's runs were cancelled.")));
    }
    for (qsizetype i = 0; i < round_lengths_.size(); ++i) {
        QString problem;
        const std::optional<double> f =
            run_resonance(batch_.runs().at(i), round_lengths_[i], round_points_[i], problem);
        if (!f)
            return finish(trim_without_advice(plan_, failed + problem));
        curve_ << CurvePoint{round_lengths_[i], *f};
    }

    // A length is found once a run lies on its estimate: the run at the last
    // estimate moved it by next to nothing.
    QList<double> lengths, centres;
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
