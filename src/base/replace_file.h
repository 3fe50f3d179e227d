#pragma once

#include "base/failure.h"

#include <QByteArray>
#include <QString>

// Writes the bytes as the file's whole new content. The old file is replaced
// only once the new content is safely written: a failure leaves it as it was
// and says "The file <path> could not be written: <why>.", with the cause
// alone in words that end a sentence ("the folder /x does not exist", "the
// file is read-only", "no space left on device").
std::optional<Failure> write_user_file(const QString& path, const QByteArray& bytes);

// A system's reason ("Permission denied") as the end of a sentence.
QString reason_in_sentence(const QString& reason);
