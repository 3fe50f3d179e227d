#pragma once

#include "analysis/analysis_types.h"
#include "analysis/trim.h"
#include "nec/solver_batch.h"

#include <QObject>

// Works out the trim advice for a measurement against an analysed model:
// sets the two resonances side by side at once and, when they are within
// reach, runs the model with other lengths of driven loop in a private
// folder, two at a time (first 0.5 % shorter and longer), until the lengths
// that resonate at the measured and at the design frequency are pinned down.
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
    void batch_finished();
    void finish(const TrimAdvice& advice);
    void finish_soon();
    // The resonance of one run's report, or the sentence of why there is none.
    std::optional<double> run_resonance(const DeckRun& run, double driven, int frequencies, QString& problem) const;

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
    QList<int> round_points_;     // and their sweeps' frequencies
    int rounds_ = 0;
    int solver_runs_ = 0;
    TrimAdvice advice_;
    SolverBatch batch_;
};

// Works out the advice and waits for it in an event loop of its own (the command line).
TrimAdvice run_trim(const AnalysisResult& modelled, const QList<ImpedancePoint>& measured, LengthUnits units,
                    const SolverSettings& solver = SolverSettings());
