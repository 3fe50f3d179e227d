#pragma once

#include "base/failure.h"
#include "base/run_state.h"
#include "nec/solver_service.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class PrivateFolder;
class SolverProcess;

// One deck of a batch; its name names its files ("sweep" is written to
// sweep.nec and read from sweep.out). `what` names its work in the user's
// words for the sentence about a run stopped at its time limit, with %1 for
// its frequencies and %2 for its ground ("the sweep of %1 %2": "the sweep of
// 500 frequencies over Sommerfeld ground"); empty, the deck's name is used.
struct BatchDeck {
    QString name;
    QStringList lines;
    QString what = QString();
};

// How one deck's run went: the solver's outcome and the report it wrote
// (read as soon as the run ended; empty when there was none).
struct DeckRun {
    QString name;
    bool ended = false;
    SolverOutcome outcome;
    QByteArray report;
    int limit_ms = 0; // its time limit, grown with its work (nec/solver_time_limit.h)
    QString work;     // its work in words
};

// Runs the solver on several decks in a private temporary folder of its own,
// at most `parallel` at a time, and removes the folder when it ends. Driven
// by the solvers' own signals: start() returns at once and finished()
// follows once, whatever the end. Each run's time limit grows with the work
// of its deck (solver_time_limit_ms, the settings' limit as its floor). A run
// that could not start, ran past its
// time limit or was cancelled fails the whole batch and ends the other runs;
// a run that ended on its own, whatever its exit code, leaves its report to
// the caller to judge.
class SolverBatch : public QObject {
    Q_OBJECT
public:
    using State = RunState;

    explicit SolverBatch(QObject* parent = nullptr);
    ~SolverBatch() override; // runs still going are ended with their groups

    // `purpose` names the folder (halvane-<purpose>-XXXXXX in the temporary folder, see PrivateFolder).
    void start(const QList<BatchDeck>& decks, const SolverSettings& settings, int parallel = 2,
               const QString& purpose = QStringLiteral("batch"));
    // Ends every run and its process group; finished() follows.
    void cancel();

    bool running() const { return running_; }
    State state() const { return state_; }
    const std::optional<Failure>& failure() const { return failure_; } // why, when Failed
    const QList<DeckRun>& runs() const { return runs_; }
    const SolverService& solver() const { return solver_; }

    // While running: the private folder and the solver processes' ids.
    QString folder() const;
    QList<qint64> solver_process_ids() const;

signals:
    void run_finished(int index, int ended_runs, int runs);
    void finished();

private:
    void start_next();
    void run_ended(int index);
    void fail(const QString& sentence);
    void finish_soon();
    void finish();

    bool running_ = false;
    bool finish_queued_ = false;
    State state_ = State::Done;
    std::optional<Failure> failure_;
    SolverService solver_;
    int parallel_ = 2;
    int next_ = 0;
    int ended_ = 0;
    QList<DeckRun> runs_;
    std::unique_ptr<PrivateFolder> dir_;
    std::vector<std::unique_ptr<SolverProcess>> processes_; // after dir_: ended before it is removed
};

// Runs a batch and waits for its end in an event loop of its own (windows
// keep repainting; the command line has no other loop).
SolverBatch::State run_batch(SolverBatch& batch, const QList<BatchDeck>& decks, const SolverSettings& settings,
                             int parallel = 2, const QString& purpose = QStringLiteral("batch"));
