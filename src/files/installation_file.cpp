#include "files/installation_file.h"

#include "files/line_reader.h"
#include "files/load_file_lines.h"
#include "nec/installation_cards.h"

#include <QFile>

std::optional<Installation> installation_in_file(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxModelFileBytes)
        return std::nullopt;
    QStringList lines;
    LineReader reader(file);
    while (const std::optional<QString> line = reader.next())
        lines << *line;
    return installation_from_cards(lines);
}
