#include "evaluation/scratch_lock.h"

#include "base/command_error.h"
#include "model/session.h"

#include <QLockFile>

void hold_scratch_folder(WorkFolder& work)
{
    const QString path = work.path_of(QString::fromLatin1(kScratchLockFile));
    if (work.lock && work.lock->fileName() == path)
        return;
    release_scratch_folder(work);

    auto lock = std::make_unique<QLockFile>(path);
    // Held for as long as the command runs, however long that is; a lock left
    // by a copy that died is still found stale by its process id.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        work.lock = std::move(lock);
        return;
    }
    const QString folder = work.path_of(QString());
    if (lock->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, application;
        lock->getLockInfo(&pid, &host, &application);
        throw CommandError(
            QStringLiteral("Another copy of the program (process %1) is using the scratch files i.txt and o.txt "
                           "in %2, so this command was not run. Wait until its command has ended, or work "
                           "in another folder.")
                .arg(pid)
                .arg(folder));
    }
    throw CommandError(QStringLiteral("The scratch files in %1 could not be guarded: the lock file %2 "
                                      "could not be created. Check that the folder is writable.")
                           .arg(folder, path));
}

void release_scratch_folder(WorkFolder& work)
{
    work.lock.reset(); // unlocks and removes the lock file
}
