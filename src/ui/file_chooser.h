#pragma once

#include "files/file_dialog.h"

#include <QString>

class QWidget;

// The platform's standard open and save dialogs, as the file commands ask
// for them: proposed name, filter and initial folder from the request, an
// empty name back on Cancel.
ChooseFile open_file_dialog(QWidget* parent);
ChooseFile save_file_dialog(QWidget* parent);
// The save dialog of a file written out for other programs (File > Export,
// the analysis's exports, the build sheet's PDF): a name typed without a
// suffix gets the selected file type's (".csv"), and an existing file is
// replaced only when the user agrees.
QString chosen_export_file(QWidget* parent, const QString& title, const QString& start_path, const QString& qt_filters);
ChooseFile export_file_dialog(QWidget* parent, const QString& title);
