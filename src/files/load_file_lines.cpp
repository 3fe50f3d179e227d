#include "files/load_file_lines.h"

#include "files/line_reader.h"
#include "model/model_state.h"

#include <QBuffer>
#include <QFile>

bool load_file_lines(const QString& path, ModelState& m)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A model file is a few hundred bytes. One past the bound is enough to
    // tell a longer file, which is refused like one of too many lines,
    // whatever its size (a device without end included).
    QByteArray bytes = file.read(kMaxModelFileBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxModelFileBytes)
        return false;
    file.close();

    // Read into locals; the model takes them only once the whole file is good.
    QStringList lines;
    int gw_ct = 0;
    int gw_last = 0;
    int fr_line = 0;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(buffer);
    while (const std::optional<QString> line = reader.next()) {
        if (lines.size() == kMaxModelFileLines)
            return false;
        lines << *line;
        const int slot = int(lines.size());
        if (line->startsWith(QLatin1String("GW"))) {
            ++gw_ct;
            gw_last = slot;
        } else if (line->startsWith(QLatin1String("FR"))) {
            fr_line = slot;
        }
    }

    if (m.file_lines.size() <= kMaxModelFileLines)
        m.file_lines.resize(kMaxModelFileLines + 1);
    for (int i = 0; i < lines.size(); ++i)
        m.file_lines[i + 1] = lines[i];
    m.GW_ct = gw_ct;
    m.GW_last = gw_last;
    // A file without an FR card must not take its frequency from a line that
    // an earlier Open found.
    m.FR_line = fr_line;
    return true;
}
