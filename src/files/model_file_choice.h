#pragma once

#include "files/file_dialog.h"

#include <QString>
#include <optional>

struct Session;

// Shows the file dialog. On a choice the chosen file's folder becomes the
// working directory (so later scratch files go there, and the next dialog
// starts there) and necfilename the chosen full name, which is returned.
// A cancel changes nothing and returns nothing.
std::optional<QString> choose_model_file(Session& session, const ChooseFile& choose, const QString& proposed_name,
                                         const QString& filter);

// The window caption that names an opened or saved model file.
QString model_file_caption(const QString& path);
