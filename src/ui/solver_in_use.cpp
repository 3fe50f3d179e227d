/*
 * Picks the solver program and words the line that names it.
 */
#include "ui/solver_in_use.h"

#include "model/session.h"
#include "nec/solver_locator.h"

#include <QFileInfo>

QString solver_in_use(const SolverSettings& settings)
{
    // A program named in the settings wins; the search path is tried only when none is set.
    return settings.program.isEmpty() ? find_solver_on_path() : settings.program;
}

QString solver_line(const QString& path)
{
    if (path.isEmpty())
        return QStringLiteral("No NEC-2 solver found: nec2++ or nec2c is needed on the search path");
    return QStringLiteral("Solver: %1 (%2)").arg(QFileInfo(path).fileName(), path);
}
