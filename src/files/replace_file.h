#pragma once

#include <QByteArray>
#include <QString>

// Writes the bytes as the file's whole new content. The old file is replaced
// only once the new content is safely written: a failure leaves it as it was.
bool replace_file(const QString& path, const QByteArray& bytes);
