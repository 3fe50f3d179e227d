#pragma once

// What the benches compare the program with: the solver started directly
// with posix_spawn and waited for with waitpid, nothing else around it.

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern "C" char** environ;

// Starts "program -i deck -o report" and returns at once.
inline pid_t spawn_solver(const QByteArray& program, const QByteArray& deck, const QByteArray& report)
{
    char* argv[] = {const_cast<char*>(program.constData()), const_cast<char*>("-i"),
                    const_cast<char*>(deck.constData()),    const_cast<char*>("-o"),
                    const_cast<char*>(report.constData()),  nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.constData(), nullptr, nullptr, argv, environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    return pid;
}

inline void wait_for(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
}

// One run of the solver, from start to end.
inline void bare_run(const QByteArray& program, const QByteArray& deck, const QByteArray& report)
{
    wait_for(spawn_solver(program, deck, report));
}

// CPU seconds (user and system) of this process.
inline double own_cpu_seconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}
