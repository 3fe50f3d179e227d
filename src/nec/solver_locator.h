#pragma once

#include <QString>

// The solver programs tried, in order.
inline constexpr const char* kSolverNames[] = {"nec2++", "nec2c"};

// The absolute path of the first solver found in the folders of a PATH-style
// list. Relative entries (".", empty) are skipped: a model folder is not
// trusted code. Empty when none is found.
QString find_solver(const QString& search_path);

// The same, on this process's PATH.
QString find_solver_on_path();
