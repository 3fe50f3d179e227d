/*
 * Finds a cause for a failed open or save by trying the file again. The tests run from the path to
 * the content and the first that fits gives the cause. The last return of each function is what
 * remains when no test fits.
 */
#include "cli/model_file_failure.h"

#include "files/line_reader.h"
#include "files/load_file_lines.h"
#include "model/model_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString open_cause(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("it does not exist");
    if (info.isDir())
        return QStringLiteral("it is a folder");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    LineReader reader(file);
    int lines = 0;
    while (reader.next())
        ++lines;
    // Tested before the read error, so a file that is too long is reported as such.
    if (lines > kMaxModelFileLines)
        return QStringLiteral("it has more than %1 lines").arg(kMaxModelFileLines);
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("it could not be read to its end (%1)").arg(file.errorString());
    file.close();

    // The cards are loaded into a model of their own, which is dropped on return.
    ModelState m;
    load_file_lines(path, m);
    if (m.GW_ct == 0)
        return QStringLiteral("it holds no GW card");
    if (m.FR_line == 0)
        return QStringLiteral("it holds no FR card, so it gives no frequency");
    // Reached only when both GW and FR cards were found, so what is left is a field lacking in one
    // of them.
    return QStringLiteral("one of its GW or FR cards lacks the field of a dimension, the frequency or the "
                          "wire radius");
}

QString save_cause(const QString& path)
{
    const QFileInfo info(path);
    if (!info.dir().exists())
        return QStringLiteral("the folder %1 does not exist").arg(QDir::toNativeSeparators(info.absolutePath()));
    if (info.isDir())
        return QStringLiteral("it is a folder");
    // A trial that is never committed: the target stays as it is.
    QSaveFile trial(path);
    if (!trial.open(QIODevice::WriteOnly))
        return trial.errorString();
    trial.cancelWriting();
    // The trial could be opened for writing, so the path is not the cause and the writing itself
    // is left.
    return QStringLiteral("its content could not be written in full (the disk may be full)");
}

} // namespace

QString open_failure(const QString& path)
{
    return QStringLiteral("The model file %1 could not be opened: %2.")
        .arg(QDir::toNativeSeparators(path), open_cause(path));
}

QString save_failure(const QString& path)
{
    return QStringLiteral("The model file %1 could not be saved: %2.")
        .arg(QDir::toNativeSeparators(path), save_cause(path));
}
