#include "nec/private_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <unistd.h>

namespace {

constexpr char kPrefix[] = "halvane-";

std::unique_ptr<QLockFile> lock_in(const QString& folder)
{
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(QString::fromLatin1(kPrivateFolderLock)));
    // Held however long the run takes; the lock of a run that died is still
    // found stale by its process id.
    lock->setStaleLockTime(0);
    return lock;
}

// The template of a new folder's name, once the abandoned ones are gone.
QString new_folder_template(const QString& kind)
{
    remove_abandoned_private_folders();
    return QDir::temp().filePath(QString::fromLatin1(kPrefix) + kind + QStringLiteral("-XXXXXX"));
}

} // namespace

PrivateFolder::PrivateFolder(const QString& kind) : dir_(new_folder_template(kind))
{
    if (!dir_.isValid())
        return;
    lock_ = lock_in(dir_.path());
    if (!lock_->tryLock(0)) {
        error_ = QStringLiteral("its lock could not be made");
        dir_.remove();
    }
}

// The lock goes first (declared after the folder), then the folder with everything in it.
PrivateFolder::~PrivateFolder() = default;

bool PrivateFolder::isValid() const
{
    return dir_.isValid() && error_.isEmpty();
}

QString PrivateFolder::errorString() const
{
    return error_.isEmpty() ? dir_.errorString() : error_;
}

QString PrivateFolder::path() const
{
    return dir_.path();
}

QString PrivateFolder::filePath(const QString& name) const
{
    return dir_.filePath(name);
}

void remove_abandoned_private_folders()
{
    const QDir temporary = QDir::temp();
    const QStringList names = temporary.entryList({QString::fromLatin1(kPrefix) + QLatin1Char('*')},
                                                  QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& name : names) {
        const QString folder = temporary.filePath(name);
        const QFileInfo info(folder);
        if (info.isSymLink() || !info.isDir() || info.ownerId() != ::geteuid())
            continue;
        if (!QFileInfo::exists(QDir(folder).filePath(QString::fromLatin1(kPrivateFolderLock))))
            continue;
        // Taken only when no live process holds it; held while the folder goes.
        std::unique_ptr<QLockFile> lock = lock_in(folder);
        if (lock->tryLock(0))
            QDir(folder).removeRecursively();
    }
}
