#pragma once

#include "files/file_dialog.h"

class QWidget;

// The platform's standard open and save dialogs, as the file commands ask
// for them: proposed name, filter and initial folder from the request, an
// empty name back on Cancel.
ChooseFile open_file_dialog(QWidget* parent);
ChooseFile save_file_dialog(QWidget* parent);
// The save dialog of File > Export: an existing file is replaced only when
// the user agrees.
ChooseFile export_file_dialog(QWidget* parent);
