#pragma once

// Solvers the tests run: the real nec2c, and a script of a few shell lines.
#include "nec/solver_service.h"
#include "test_support.h"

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
