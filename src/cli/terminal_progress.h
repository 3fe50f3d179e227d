#pragma once

#include <QString>

// A progress line on standard error, rewritten in place, shown only when
// standard error is a terminal (never in a pipe or a log file).
class TerminalProgress {
public:
    TerminalProgress();
    ~TerminalProgress(); // ends the line, so what follows starts on a new one

    void show(const QString& line);

private:
    bool active_ = false;
    bool shown_ = false;
};

// "FB Ref All: 23 solver runs"
QString solver_runs_progress(const QString& caption, int runs);
