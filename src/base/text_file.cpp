/*
 * Encodes the lines one after another; an empty list gives no bytes.
 */
#include "base/text_file.h"

QByteArray crlf_lines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toLatin1();
        bytes += "\r\n";
    }
    return bytes;
}
