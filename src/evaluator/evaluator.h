#pragma once

#include "design/problem.h"
#include "evaluator/evaluation_plan.h"
#include "evaluator/evaluation_types.h"
#include "nec/solver_batch.h"

#include <QObject>
#include <functional>

// Evaluates designs band by band: each band's driven loop fed in turn, the
// other bands' driven loops as the options say, at the band's frequencies.
// Over a ground, a first round of runs finds each design's take-off angle at
// each band's frequency (unless the options give the elevations), and the
// gains are read there. The structures go to the solver several to a run
// where that pays (evaluation_plan.h), two runs at once, through a
// SolverBatch in a private temporary folder of its own. Driven by the solver
// runs' own signals: start() returns at once, finished() follows once,
// whatever the end. No thread and no event loop of its own.
class Evaluator : public QObject {
    Q_OBJECT
public:
    explicit Evaluator(QObject* parent = nullptr);
    ~Evaluator() override; // runs still going are ended with their groups

    // Checks every design (design/antenna_check.h); with problems nothing
    // runs and they are returned, each sentence naming its design when there
    // are several.
    QList<Problem> start(const QList<Antenna>& designs, const EvaluationOptions& options,
                         const SolverSettings& solver = SolverSettings());

    // Ends every solver run and its process group; finished() follows.
    void cancel();

    bool running() const { return running_; }
    const EvaluationOutcome& outcome() const { return outcome_; }

    // While running: the private folder of the current runs and the solver processes' ids.
    QString folder() const { return batch_.folder(); }
    QList<qint64> solver_process_ids() const { return batch_.solver_process_ids(); }

signals:
    void progress(int finished_runs, int runs);
    // A run ended; it held this many structures (a design's band each).
    void run_finished(int structures);
    void finished();

private:
    void start_takeoff();
    void start_figures();
    void start_jobs(const QList<EvaluationJob>& jobs);
    void batch_finished();
    QString read_runs();
    QString read_job(const EvaluationJob& job, const QByteArray& report, const QString& ending);
    void finish(EvaluationOutcome::State state, const std::optional<Failure>& failure = std::nullopt);

    bool running_ = false;
    bool cancel_asked_ = false;
    bool takeoff_runs_ = false; // the runs going find take-off angles
    int runs_before_ = 0;       // of the earlier round, for progress
    int runs_total_ = 0;
    QList<Antenna> designs_;
    EvaluationOptions options_;
    SolverSettings solver_;
    EvaluationOutcome outcome_;
    QList<EvaluationJob> jobs_; // of the runs going
    QList<QList<int>> groups_;  // jobs_ by run
    SolverBatch batch_;
};

// Evaluates and waits for the end in an event loop of its own, for a program
// without a window (the command line). Problems of the designs come back as
// a failure naming them. `progress` sees every progress report.
EvaluationOutcome evaluate(const QList<Antenna>& designs, const EvaluationOptions& observation,
                           const SolverSettings& solver = SolverSettings(),
                           const std::function<void(int finished_runs, int runs)>& progress = {});
