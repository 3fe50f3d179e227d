#include "ui/file_chooser.h"

#include <QFileDialog>

ChooseFile open_file_dialog(QWidget* parent)
{
    return [parent](const FileDialogRequest& request) {
        return QFileDialog::getOpenFileName(parent, QString(), dialog_start_path(request),
                                            qt_name_filters(request.filter));
    };
}

ChooseFile save_file_dialog(QWidget* parent)
{
    return [parent](const FileDialogRequest& request) {
        return QFileDialog::getSaveFileName(parent, QString(), dialog_start_path(request),
                                            qt_name_filters(request.filter), nullptr,
                                            // an existing model file is replaced without asking
                                            QFileDialog::DontConfirmOverwrite);
    };
}

ChooseFile export_file_dialog(QWidget* parent)
{
    return [parent](const FileDialogRequest& request) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Export for Other NEC-2 Programs"),
                                            dialog_start_path(request), qt_name_filters(request.filter));
    };
}
