#include "base/replace_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {

bool fail(QString* why, const QString& cause)
{
    if (why)
        *why = cause;
    return false;
}

} // namespace

QString reason_in_sentence(const QString& reason)
{
    QString text = reason.trimmed();
    if (text.endsWith(u'.'))
        text.chop(1);
    // "Permission denied" reads as "permission denied" after a colon; a
    // word in capitals ("EOF") stays as it is.
    if (text.size() > 1 && text[0].isUpper() && text[1].isLower())
        text[0] = text[0].toLower();
    return text;
}

bool replace_file(const QString& path, const QByteArray& bytes, QString* why)
{
    const QFileInfo target(path);
    if (!target.dir().exists())
        return fail(
            why, QStringLiteral("the folder %1 does not exist").arg(QDir::toNativeSeparators(target.absolutePath())));
    if (target.isDir())
        return fail(why, QStringLiteral("it is a folder"));
    // Renamed over, a pipe or a device would become a plain file.
    if (target.exists() && !target.isFile())
        return fail(why, QStringLiteral("it is not a regular file"));
    if (target.exists() && !target.isWritable())
        return fail(why, QStringLiteral("the file is read-only"));

    // QSaveFile writes a temporary file beside the target and renames it over
    // the target on commit; without a commit the temporary file is removed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(
            why,
            QStringLiteral("no file could be made in its folder (%1)").arg(reason_in_sentence(file.errorString())));
    // commit() ignores a failure of its own final flush (a full disk after a
    // short write) and would rename the cut-off file over the old one, so the
    // flush is done and checked here first.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // Qt names a failed flush "Unknown error", and a short write of a
        // large block (a PDF) sets no error at all; the system's word is still in errno.
        const int error = errno;
        const QString reason =
            reason_in_sentence(error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : file.errorString());
        file.cancelWriting();
        return fail(why, QStringLiteral("only part of it could be written (%1); the disk may be full").arg(reason));
    }
    if (!file.commit())
        return fail(why, reason_in_sentence(file.errorString()));
    return true;
}
