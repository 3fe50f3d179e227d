/*
 * Reads a bounded piece of a file through a single descriptor: it is opened, checked with fstat
 * and then handed to QFile, so the file that was checked is the one read. Each refusal gives a
 * cause and no bytes.
 */
#include "base/plain_file.h"

#include "base/replace_file.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

PlainFileRead refused(const QString& cause)
{
    PlainFileRead read;
    read.cause = cause;
    return read;
}

QString system_reason(int error)
{
    return reason_in_sentence(QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

PlainFileRead read_plain_file(const QString& path, qint64 max_bytes)
{
    // Opened without waiting, so that a pipe cannot hold the program up
    // before it is seen to be no plain file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Copied at once, since building the text below may change errno.
        const int error = errno;
        return refused(error == ENOENT ? QStringLiteral("it does not exist") : system_reason(error));
    }
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return refused(S_ISDIR(status.st_mode)
                           ? QStringLiteral("it is a folder")
                           : QStringLiteral("it is not a plain file (a device, a pipe or a socket)"));
    }
    QFile file;
    // Once this succeeds the QFile owns the descriptor and closes it on every return; until then
    // it must be closed by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refused(reason_in_sentence(file.errorString()));
    }
    PlainFileRead read;
    // With max_bytes 10, 11 bytes back mean the file is longer than the bound.
    read.bytes = file.read(max_bytes + 1);
    if (file.error() != QFileDevice::NoError)
        return refused(QStringLiteral("it could not be read (%1)").arg(reason_in_sentence(file.errorString())));
    return read;
}
