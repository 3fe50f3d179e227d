#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

// How one run of the solver ended.
struct SolverOutcome {
    bool started = false;
    bool timed_out = false;
    bool cancelled = false;
    bool crashed = false;
    int exit_code = 0;
    int limit_ms = 0;    // the time limit it ran under
    QString start_error; // why it could not be started
    QString messages;    // what it printed on stdout and stderr
};

// What to run: "program -i deck -o report" in the folder.
struct SolverJob {
    QString program; // absolute path
    QString folder;
    QString deck = QStringLiteral("i.txt");
    QString report = QStringLiteral("o.txt");
    int timeout_ms = 10000;
};

// One run of the solver, without a shell, in a process group of its own so
// that stopping it also ends whatever it started. Runs asynchronously:
// finished() is emitted once when it has ended, failed to start, run past
// its time limit or been cancelled (the last two end the whole group).
class SolverProcess : public QObject {
    Q_OBJECT
public:
    explicit SolverProcess(QObject* parent = nullptr);
    ~SolverProcess() override; // a run still going is ended with its group

    void start(const SolverJob& job);
    void cancel();
    // Cancels every run still going in this process (a stop asked of the
    // whole program, e.g. Ctrl-C on the command line). Main thread only.
    static void cancel_all();
    // Cancels the runs that run_solver waits for: a command's own, not the
    // batches' that the analysis and the band design drive. Main thread only.
    static void cancel_waited();
    bool running() const { return running_; }
    const SolverOutcome& outcome() const { return outcome_; }
    qint64 process_id() const { return process_.processId(); }

signals:
    void finished();

private:
    void end_group();
    void finish();

    QProcess process_;
    QTimer deadline_;
    SolverOutcome outcome_;
    bool running_ = false;
    bool waited_ = false; // started by run_solver, which waits for it

    friend SolverOutcome run_solver(const SolverJob& job);
};

// Runs the job and waits for it to end while the event loop keeps running
// (so windows repaint); nothing is polled.
SolverOutcome run_solver(const SolverJob& job);

// "program -i i.txt -o o.txt" in the folder.
SolverOutcome run_solver(const QString& program, const QString& folder, int timeout_ms);
