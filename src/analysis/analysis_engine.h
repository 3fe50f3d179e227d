#pragma once

#include "analysis/analysis_input.h"
#include "analysis/analysis_types.h"
#include "base/failure.h"
#include "evaluator/evaluator.h"

#include <QObject>
#include <QString>

struct AnalysisOutcome {
    using State = RunState;
    State state = State::Done;
    std::optional<Failure> failure; // why, when Failed
    AnalysisResult result;          // complete when Done
};

// Runs an analysis without a window: the model's sweep and its pattern go to
// the evaluator (a private temporary folder, both runs at once), and both
// reports are read when both runs have ended. Over a ground a first run
// finds the take-off angle at the design frequency, where the sweep reads
// its gains and the pattern cuts the azimuth. start() returns at once,
// finished() follows once, whatever the end.
class AnalysisEngine : public QObject {
    Q_OBJECT
public:
    explicit AnalysisEngine(QObject* parent = nullptr);
    ~AnalysisEngine() override; // runs still going are ended with their groups

    // Checks the input; with problems nothing runs and they are returned.
    // Otherwise the runs start (or their failure to start is reported by
    // finished()) and the list is empty.
    QList<InputProblem> start(const QuadDesign& model, const AnalysisOptions& options,
                              const SolverSettings& solver = SolverSettings());
    // The same for a whole antenna fed at its band `band` (every loop present,
    // the other bands' driven loops terminated in 50 ohms); the options'
    // range is of that band.
    QList<InputProblem> start(const Antenna& antenna, int band, const AnalysisOptions& options,
                              const SolverSettings& solver = SolverSettings());

    // Ends the runs and their process groups; finished() follows.
    void cancel();

    bool running() const { return running_; }
    const AnalysisOutcome& outcome() const { return outcome_; }

    // While running: the private folder and the solver processes' ids.
    QString folder() const;
    QList<qint64> solver_process_ids() const;

signals:
    void progress(int finished_runs, int runs);
    void finished();

private:
    QList<InputProblem> start_runs(const Antenna& antenna, int band, const QuadDesign& model,
                                   const AnalysisOptions& options, const SolverSettings& solver);
    void evaluation_finished();
    QString read_reports(const BandEvaluation& band);

    bool running_ = false;
    AnalysisOutcome outcome_;
    Evaluator evaluator_;
};

// Runs an analysis and waits for its end in an event loop of its own, for a
// program without a window (the command line). Input problems come back as
// a failure naming them.
AnalysisOutcome run_analysis(const QuadDesign& model, const AnalysisOptions& options,
                             const SolverSettings& solver = SolverSettings());
AnalysisOutcome run_analysis(const Antenna& antenna, int band, const AnalysisOptions& options,
                             const SolverSettings& solver = SolverSettings());

// The band of the antenna as AnalysisResult::model holds it: its two loops
// the main window shows (design/band_view.h), or with no such two its
// frequency, the radius and the installation alone.
QuadDesign analysed_model(const Antenna& antenna, int band);
