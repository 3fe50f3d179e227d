#include "base/replace_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// The failure every writer of a user's file shows, with its cause.
Failure fail(const QString& path, const QString& cause)
{
    return Failure{QStringLiteral("The file %1 could not be written: %2.").arg(QDir::toNativeSeparators(path), cause),
                   cause};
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

std::optional<Failure> write_user_file(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(path);
    if (!target.dir().exists())
        return fail(
            path, QStringLiteral("the folder %1 does not exist").arg(QDir::toNativeSeparators(target.absolutePath())));
    if (target.isDir())
        return fail(path, QStringLiteral("it is a folder"));
    // Renamed over, a pipe or a device would become a plain file.
    if (target.exists() && !target.isFile())
        return fail(path, QStringLiteral("it is not a regular file"));
    // Root may write a read-only file; the new one keeps the old one's mode.
    struct stat old_status = {};
    const bool keep_mode = ::stat(QFile::encodeName(path).constData(), &old_status) == 0;
    if (target.exists() && !target.isWritable())
        return fail(path, QStringLiteral("the file is read-only"));

    // QSaveFile writes a temporary file beside the target and renames it over
    // the target on commit; without a commit the temporary file is removed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(
            path,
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
        return fail(path, QStringLiteral("only part of it could be written (%1); the disk may be full").arg(reason));
    }
    if (keep_mode && ::fchmod(file.handle(), old_status.st_mode & 07777) != 0) {
        const int error = errno;
        file.cancelWriting();
        return fail(path,
                    QStringLiteral("its permissions could not be kept (%1)")
                        .arg(reason_in_sentence(QString::fromLocal8Bit(std::strerror(error)))));
    }
    if (!file.commit())
        return fail(path, reason_in_sentence(file.errorString()));
    return std::nullopt;
}
