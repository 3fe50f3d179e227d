#pragma once

#include <QString>

struct SolverSettings;

// The solver a command would run now: the program set for the session, else
// the first of nec2++ and nec2c on the search path; empty when there is none.
QString solver_in_use(const SolverSettings& settings);

// One line naming it, e.g. "Solver: nec2c (/usr/bin/nec2c)".
QString solver_line(const QString& path);
