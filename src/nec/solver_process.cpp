#include "nec/solver_process.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

SolverOutcome run_solver(const QString& program, const QString& folder, int timeout_ms)
{
    SolverOutcome outcome;
    QProcess process;
    process.setProgram(program);
    process.setArguments({QStringLiteral("-i"), QStringLiteral("i.txt"),
                          QStringLiteral("-o"), QStringLiteral("o.txt")});
    process.setWorkingDirectory(folder);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::MergedChannels);

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        outcome.timed_out = true;
        loop.quit();
    });

    process.start();
    if (process.state() == QProcess::NotRunning && process.error() == QProcess::FailedToStart) {
        outcome.start_error = process.errorString();
        return outcome;
    }
    outcome.started = true;
    deadline.start(timeout_ms);
    loop.exec();

    if (outcome.timed_out && process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(2000);
    } else if (process.error() == QProcess::FailedToStart) {
        outcome.started = false;
        outcome.start_error = process.errorString();
        return outcome;
    }
    outcome.crashed = process.exitStatus() == QProcess::CrashExit;
    outcome.exit_code = process.exitCode();
    outcome.messages = QString::fromLocal8Bit(process.readAll()).trimmed();
    return outcome;
}
