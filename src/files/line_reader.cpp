/*
 * Splits a device into lines byte by byte, looking one byte past a CR so that CR LF counts as one
 * end.
 */
#include "files/line_reader.h"

#include <QByteArray>

std::optional<QString> LineReader::next()
{
    QByteArray line;
    char c = 0;
    // Tells an empty line from the end of the data, since line is empty in both cases.
    bool any = false;
    while (device_.getChar(&c)) {
        any = true;
        if (c == '\n')
            break;
        if (c == '\r') {
            char following = 0;
            if (device_.peek(&following, 1) == 1 && following == '\n')
                device_.getChar(&following);
            break;
        }
        line += c;
    }
    if (!any)
        return std::nullopt;
    return QString::fromLatin1(line);
}
