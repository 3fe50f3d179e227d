#include "files/load_file_lines.h"

#include "files/line_reader.h"
#include "model/model_state.h"

#include <QFile>

bool load_file_lines(const QString& path, ModelState& m)
{
    m.GW_ct = 0;
    m.GW_last = 0;
    // A file without an FR card must not take its frequency from a line that
    // an earlier Open found.
    m.FR_line = 0;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (m.file_lines.size() <= kMaxModelFileLines)
        m.file_lines.resize(kMaxModelFileLines + 1);

    LineReader reader(file);
    int i = 0;
    while (const std::optional<QString> line = reader.next()) {
        ++i;
        if (i > kMaxModelFileLines)
            return false;
        m.file_lines[i] = *line;
        if (line->startsWith(QLatin1String("GW"))) {
            ++m.GW_ct;
            m.GW_last = i;
        } else if (line->startsWith(QLatin1String("FR"))) {
            m.FR_line = i;
        }
    }
    // A read error ends the lines early; the file is then not taken.
    return file.error() == QFileDevice::NoError;
}
