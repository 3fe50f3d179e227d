#pragma once

// What every subcommand's run writes with: its output, its sentences, and
// the stop signals that end its solvers.
#include "base/failure.h"
#include "cli/stop_signals.h"

#include <QByteArray>
#include <QString>

void write_out(const QByteArray& bytes);
void write_error(const QString& text);
// The failure's sentence on a line of its own, on standard error; a run
// that ended without its result and without a failure still says so.
void write_failure(const std::optional<Failure>& failure);

// While it lives, a stop signal (Ctrl-C, SIGTERM, a closed terminal) ends
// the solver's whole group instead of leaving it running; the command then
// fails and lets the scratch folder's lock go on its own way out.
class SolversStopOnSignal {
public:
    SolversStopOnSignal();
    // The exit status a shell gives a process ended by that signal, or 0.
    int exit_status();

private:
    StopSignals signals_;
};
