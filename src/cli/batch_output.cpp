/*
 * Writes results to standard output and sentences to standard error, flushing after each write,
 * and passes a stop signal on to the running solvers.
 */
#include "cli/batch_output.h"

#include "nec/solver_process.h"

#include <cstdio>

void write_out(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void write_error(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

void write_failure(const std::optional<Failure>& failure)
{
    write_error((failure ? failure->sentence : QStringLiteral("The command failed.")) + u'\n');
}

SolversStopOnSignal::SolversStopOnSignal()
{
    QObject::connect(&signals_, &StopSignals::stopRequested, [] { SolverProcess::cancel_all(); });
}

int SolversStopOnSignal::exit_status()
{
    // Ctrl-C sends SIGINT, number 2, so the status is 128 + 2 = 130.
    return signals_.received() ? 128 + signals_.received() : 0;
}
