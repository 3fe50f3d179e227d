#pragma once

#include "base/failure.h"

#include <QByteArray>
#include <QString>

// Writes the bytes as the file's whole new content. The old file is replaced
// only once the new content is safely written: a failure leaves it as it was
// and, when asked for, says why in words that end a sentence ("the folder
// /x does not exist", "the file is read-only", "no space left on device").
bool replace_file(const QString& path, const QByteArray& bytes, QString* why = nullptr);

// The same for a file written out for the user (an export, a Touchstone
// file, a picture): nothing when written, else the failure every such
// writer shows, "The file <path> could not be written: <why>."
std::optional<Failure> write_user_file(const QString& path, const QByteArray& bytes);

// A system's reason ("Permission denied") as the end of a sentence.
QString reason_in_sentence(const QString& reason);
