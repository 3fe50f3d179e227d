#pragma once

#include "analysis/analysis_input.h"
#include "analysis/analysis_types.h"

#include <QObject>
#include <QString>
#include <memory>

class PrivateFolder;
class SolverProcess;

// Which solver runs and how long it may take.
struct AnalysisSolver {
    QString program;        // absolute path; empty: nec2++ then nec2c on PATH
    int timeout_ms = 10000; // a run still going after this is ended
};

struct AnalysisOutcome {
    enum class State { Done, Failed, Cancelled };
    State state = State::Done;
    QString error;         // the sentence when Failed
    AnalysisResult result; // complete when Done
};

// Runs an analysis without a window: writes the sweep deck and the pattern
// deck into a private temporary folder of its own, starts the solver on both
// at once, and reads both reports when both runs have ended. Everything is
// driven by the solvers' own signals: start() returns at once, finished()
// follows once, whatever the end.
class AnalysisEngine : public QObject {
    Q_OBJECT
public:
    explicit AnalysisEngine(QObject* parent = nullptr);
    ~AnalysisEngine() override; // runs still going are ended with their groups

    // Checks the input; with problems nothing runs and they are returned.
    // Otherwise the runs start (or their failure to start is reported by
    // finished()) and the list is empty.
    QList<InputProblem> start(const AnalysisModel& model, const AnalysisOptions& options,
                              const AnalysisSolver& solver = AnalysisSolver());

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
    struct Run;
    void run_ended(Run& run);
    void fail_soon(const QString& sentence);
    void finish_soon();
    void finish();
    QString read_reports();

    bool running_ = false;
    bool finish_queued_ = false;
    AnalysisOutcome outcome_;
    QString solver_name_;
    int timeout_ms_ = 0;
    std::unique_ptr<PrivateFolder> dir_;
    std::vector<std::unique_ptr<Run>> runs_; // after dir_: ended before it is removed
};

// Runs an analysis and waits for its end in an event loop of its own, for a
// program without a window (the command line). Input problems come back as
// a failure naming them.
AnalysisOutcome run_analysis(const AnalysisModel& model, const AnalysisOptions& options,
                             const AnalysisSolver& solver = AnalysisSolver());
