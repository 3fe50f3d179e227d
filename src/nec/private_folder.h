#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

class QLockFile;

// A private temporary folder of the program's own naming
// ("halvane-<kind>-XXXXXX" in the system's temporary folder), with a lock
// inside it held for as long as the object lives, and removed with it. A
// run that is killed cannot remove its folders; the lock tells a later run
// that nobody holds them any more (see remove_abandoned_private_folders).
class PrivateFolder {
public:
    // Removes abandoned folders first, then makes a new one.
    explicit PrivateFolder(const QString& kind);
    ~PrivateFolder();

    bool isValid() const;
    QString errorString() const;
    QString path() const;
    QString filePath(const QString& name) const;

private:
    QTemporaryDir dir_;
    std::unique_ptr<QLockFile> lock_;
    QString error_;
};

// Removes the folders of this naming in the temporary folder that this user
// owns and whose lock no live process holds: what runs that were killed
// (SIGKILL, a crash, the power) left behind. A folder whose lock is held, or
// that has none (still being made, or not made by this program), stays.
void remove_abandoned_private_folders();

// The lock file's name inside every private folder.
inline constexpr char kPrivateFolderLock[] = ".halvane-folder.lock";
