#pragma once

#include <QString>

// How one run of the solver ended.
struct SolverOutcome {
    bool started = false;
    bool timed_out = false;
    bool crashed = false;
    int exit_code = 0;
    QString start_error;  // why it could not be started
    QString messages;     // what it printed on stdout and stderr
};

// Runs "program -i i.txt -o o.txt" in the folder, without a shell, and waits
// for it to end while the event loop keeps running (so windows repaint). A
// run longer than timeout_ms is killed.
SolverOutcome run_solver(const QString& program, const QString& folder, int timeout_ms);
