/*
 * Looks through the folders of a PATH-style list, given or taken from the environment, for an
 * executable file with a solver's name.
 */
#include "nec/solver_locator.h"

#include <QDir>
#include <QFileInfo>

QString find_solver(const QString& search_path)
{
    const QStringList folders = search_path.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    // Names are the outer loop, so nec2++ in the last folder wins over nec2c in the first.
    for (const char* name : kSolverNames) {
        for (const QString& folder : folders) {
            if (!QDir::isAbsolutePath(folder))
                continue;
            const QFileInfo candidate(QDir(folder), QString::fromLatin1(name));
            if (candidate.isFile() && candidate.isExecutable())
                return candidate.absoluteFilePath();
        }
    }
    return {};
}

QString find_solver_on_path()
{
    return find_solver(qEnvironmentVariable("PATH"));
}
