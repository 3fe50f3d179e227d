#include "ui/file_chooser.h"

#include <QDir>
#include <QFileDialog>

FileChooser dialog_file_chooser(QWidget* parent)
{
    return [parent](const FileRequest& request) {
        if (request.save)
            return QFileDialog::getSaveFileName(
                parent, QString(), QDir(request.folder).filePath(request.proposed_name),
                request.filter);
        return QFileDialog::getOpenFileName(parent, QString(), request.folder, request.filter);
    };
}
