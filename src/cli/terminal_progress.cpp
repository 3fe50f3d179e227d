#include "cli/terminal_progress.h"

#include <cstdio>
#include <unistd.h>

TerminalProgress::TerminalProgress() : active_(::isatty(STDERR_FILENO) == 1) {}

TerminalProgress::~TerminalProgress()
{
    if (shown_) {
        std::fputs("\n", stderr);
        std::fflush(stderr);
    }
}

void TerminalProgress::show(const QString& line)
{
    if (!active_)
        return;
    // Back to the line's start, the new text, then erase what an older, longer text left.
    std::fprintf(stderr, "\r%s\x1b[K", line.toLocal8Bit().constData());
    std::fflush(stderr);
    shown_ = true;
}

QString solver_runs_progress(const QString& caption, int runs)
{
    return runs == 1 ? QStringLiteral("%1: 1 solver run").arg(caption)
                     : QStringLiteral("%1: %2 solver runs").arg(caption).arg(runs);
}
