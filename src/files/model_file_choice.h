#pragma once

#include "files/file_dialog.h"

#include <QString>
#include <optional>

struct Session;

// Shows the file dialog, starting in the working directory, and returns the
// chosen file's full name; a cancel returns nothing. Nothing is changed yet.
std::optional<QString> choose_model_file(const Session& session, const ChooseFile& choose, const QString& proposed_name,
                                         const QString& filter);

// After an Open or Save that went through: the file's folder becomes the
// working directory (so later scratch files go there, and the next dialog
// starts there) and necfilename the file's full name.
void take_model_file(Session& session, const QString& path);

// The window caption that names an opened or saved model file.
QString model_file_caption(const QString& path);
