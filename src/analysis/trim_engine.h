#pragma once

#include "analysis/analysis_types.h"
#include "analysis/trim.h"
#include "evaluator/evaluator.h"

#include <QObject>
#include <memory>
#include <vector>

// Works out the trim advice for a measurement against an analysed model:
// sets the two resonances side by side at once and, when they are within
// reach, evaluates the model with other lengths of driven loop, each over a
// sweep of its own in a private folder, two at a time (first 0.5 % shorter
// and longer), until the lengths that resonate at the measured and at the
// design frequency are pinned down.
// start() returns at once; finished() follows once, whatever the end.
class TrimEngine : public QObject {
    Q_OBJECT
public:
    explicit TrimEngine(QObject* parent = nullptr);
    ~TrimEngine() override;

    // The modelled sweep (its model, Z0 and range) and the measured points.
    void start(const AnalysisResult& modelled, const QList<ImpedancePoint>& measured, LengthUnits units,
               const SolverSettings& solver = SolverSettings());
    // Ends the runs; finished() follows with the advice saying so.
    void cancel();

    bool running() const { return running_; }
    const TrimAdvice& advice() const { return advice_; }
    // The solver runs made for the advice so far.
    int solver_runs() const { return solver_runs_; }

signals:
    void finished();

private:
    // One length being looked for: the half side that resonates at a frequency.
    struct Target {
        double frequency = 0;
        double driven = 0; // the latest estimate
    };

    void run_round(const QList<double>& lengths, const QList<double>& centres);
    void evaluation_finished();
    void round_finished();
    void finish(const TrimAdvice& advice);
    void finish_soon();
    // The resonance of one length's evaluation, or the sentence of why there is none.
    std::optional<double> resonance(const EvaluationOutcome& outcome, double driven, QString& problem) const;

    bool running_ = false;
    TrimPlan plan_;
    QuadDesign model_;
    double z0_ = 50;
    LengthUnits units_ = LengthUnits::Metres;
    SolverSettings solver_;
    QList<CurvePoint> curve_;
    Target built_;                // the antenna as built, resonating where it was measured
    Target wanted_;               // resonating at the design frequency
    QList<double> round_lengths_; // the half sides of the runs under way
    int rounds_ = 0;
    int solver_runs_ = 0;
    TrimAdvice advice_;
    // One a length of the round, each with its own sweep, side by side.
    std::vector<std::unique_ptr<Evaluator>> evaluators_;
    int evaluations_going_ = 0;
    QString refused_; // why the antenna's checks refused a length of the round
};

// Works out the advice and waits for it in an event loop of its own (the command line).
TrimAdvice run_trim(const AnalysisResult& modelled, const QList<ImpedancePoint>& measured, LengthUnits units,
                    const SolverSettings& solver = SolverSettings());
