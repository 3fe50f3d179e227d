#pragma once

// Solvers the tests run: the real nec2c, and a script of a few shell lines.
#include "nec/solver_service.h"
#include "test_support.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

inline SolverSettings nec2c(int timeout_ms = SolverSettings().timeout_ms)
{
    SolverSettings solver;
    solver.program = real_solver();
    solver.timeout_ms = timeout_ms;
    return solver;
}

// A solver that runs the body as a shell script, from a file in the folder.
inline SolverSettings script(const QTemporaryDir& dir, const QByteArray& body)
{
    SolverSettings solver;
    solver.program = dir.filePath("solver-script");
    write_executable(solver.program, "#!/bin/sh\n" + body);
    return solver;
}

// What the real nec2c reports for the cards (one a line), run in a folder of
// its own; empty when it does not end within a minute.
inline QByteArray real_solver_report(const QStringList& cards)
{
    QTemporaryDir dir;
    QFile deck(dir.filePath("deck.nec"));
    if (!deck.open(QIODevice::WriteOnly))
        return {};
    deck.write(cards.join('\n').toLatin1() + '\n');
    deck.close();
    QProcess solver;
    solver.setWorkingDirectory(dir.path());
    solver.start(real_solver(), {"-i", "deck.nec", "-o", "deck.out"});
    if (!solver.waitForFinished(60000))
        return {};
    return read_file(dir.filePath("deck.out"));
}
