#include "nec/solver_process.h"

#include <QEventLoop>

#include <algorithm>
#include <csignal>
#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace {

// Every solver object alive in this process, so that a stop of the whole
// program can reach the runs without knowing who started them.
std::vector<SolverProcess*>& live_solvers()
{
    static std::vector<SolverProcess*> solvers;
    return solvers;
}

} // namespace

SolverProcess::SolverProcess(QObject* parent) : QObject(parent)
{
    live_solvers().push_back(this);
    process_.setStandardInputFile(QProcess::nullDevice());
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // The solver leads a process group of its own, so a stop reaches its
    // children too; and it dies with this process, however that dies, so it
    // never runs on without its time limit.
    const pid_t program = ::getpid();
    process_.setChildProcessModifier([program] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != program)
            ::_exit(128 + SIGKILL); // the parent died before the line above
    });
    deadline_.setSingleShot(true);

    connect(&process_, &QProcess::finished, this, [this] { finish(); });
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart && running_) {
            outcome_.started = false;
            outcome_.start_error = process_.errorString();
            running_ = false;
            deadline_.stop();
            emit finished();
        }
    });
    connect(&deadline_, &QTimer::timeout, this, [this] {
        outcome_.timed_out = true;
        end_group();
    });
}

SolverProcess::~SolverProcess()
{
    auto& solvers = live_solvers();
    solvers.erase(std::remove(solvers.begin(), solvers.end(), this), solvers.end());
    if (process_.state() != QProcess::NotRunning) {
        running_ = false; // no finished() from a dying object
        end_group();
    }
}

void SolverProcess::start(const SolverJob& job)
{
    outcome_ = SolverOutcome();
    outcome_.limit_ms = job.timeout_ms;
    running_ = true;
    process_.setProgram(job.program);
    process_.setArguments({QStringLiteral("-i"), job.deck, QStringLiteral("-o"), job.report});
    process_.setWorkingDirectory(job.folder);
    process_.start();
    if (!running_)
        return; // failed to start; finished() was emitted already
    outcome_.started = true;
    // Also set from this side: a stop may come before the child has run its own setpgid.
    if (const qint64 pid = process_.processId(); pid > 0)
        ::setpgid(pid_t(pid), pid_t(pid));
    deadline_.start(job.timeout_ms);
}

void SolverProcess::cancel()
{
    if (!running_)
        return;
    outcome_.cancelled = true;
    end_group();
}

namespace {

template <typename Which>
void cancel_live(Which which)
{
    // A copy: a cancel may let its owner delete other solvers.
    const std::vector<SolverProcess*> solvers = live_solvers();
    for (SolverProcess* solver : solvers)
        if (std::find(live_solvers().begin(), live_solvers().end(), solver) != live_solvers().end() && which(solver))
            solver->cancel();
}

} // namespace

void SolverProcess::cancel_all()
{
    cancel_live([](const SolverProcess*) { return true; });
}

void SolverProcess::cancel_waited()
{
    cancel_live([](const SolverProcess* solver) { return solver->waited_; });
}

void SolverProcess::end_group()
{
    deadline_.stop();
    // The group is ours for as long as its leader has not been reaped.
    if (const qint64 pid = process_.processId(); pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
    process_.waitForFinished(2000);
}

void SolverProcess::finish()
{
    if (!running_)
        return;
    running_ = false;
    deadline_.stop();
    outcome_.crashed = process_.exitStatus() == QProcess::CrashExit;
    outcome_.exit_code = process_.exitCode();
    outcome_.messages = QString::fromLocal8Bit(process_.readAll()).trimmed();
    emit finished();
}

SolverOutcome run_solver(const SolverJob& job)
{
    SolverProcess solver;
    solver.waited_ = true;
    QEventLoop loop;
    QObject::connect(&solver, &SolverProcess::finished, &loop, &QEventLoop::quit);
    solver.start(job);
    if (solver.running())
        loop.exec();
    return solver.outcome();
}

SolverOutcome run_solver(const QString& program, const QString& folder, int timeout_ms)
{
    SolverJob job;
    job.program = program;
    job.folder = folder;
    job.timeout_ms = timeout_ms;
    return run_solver(job);
}
