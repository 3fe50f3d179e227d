#include "files/replace_file.h"

#include <QSaveFile>

bool replace_file(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes a temporary file beside the target and renames it over
    // the target on commit; without a commit the temporary file is removed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // commit() ignores a failure of its own final flush (a full disk after a
    // short write) and would rename the cut-off file over the old one, so the
    // flush is done and checked here first.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
