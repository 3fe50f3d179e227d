#include "files/load_file_lines.h"

#include "base/command_error.h"
#include "base/plain_file.h"
#include "files/line_reader.h"
#include "files/model_file_errors.h"
#include "model/model_state.h"

#include <QBuffer>

namespace {

[[noreturn]] void refuse(const QString& path, const QString& cause)
{
    throw CommandError(open_failure(path, cause));
}

// The file's first 1 MiB and a byte, which is enough to tell a longer file.
QByteArray bounded_content(const QString& path)
{
    PlainFileRead read = read_plain_file(path, kMaxModelFileBytes);
    if (!read.cause.isEmpty())
        refuse(path, read.cause);
    if (read.bytes.size() > kMaxModelFileBytes)
        refuse(path, QStringLiteral("it is larger than 1 MiB, far more than a model file"));
    return read.bytes;
}

} // namespace

void load_file_lines(const QString& path, ModelState& m)
{
    QByteArray bytes = bounded_content(path);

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
            refuse(path, QStringLiteral("it has more than %1 lines").arg(kMaxModelFileLines));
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
}
