/*
 * Reads a model file's lines afresh and passes the same list to two readers: first the check for
 * cards the model cannot hold, then the one that takes the installation from the cards. Each
 * failure becomes a CommandError through open_failure.
 */
#include "files/installation_file.h"

#include "base/command_error.h"
#include "base/plain_file.h"
#include "files/line_reader.h"
#include "files/load_file_lines.h"
#include "files/model_file_errors.h"
#include "nec/installation_cards.h"
#include "nec/unmodelled_cards.h"

#include <QBuffer>

Installation installation_in_file(const QString& path)
{
    PlainFileRead read = read_plain_file(path, kMaxModelFileBytes);
    if (!read.cause.isEmpty())
        throw CommandError(open_failure(path, read.cause));
    // The buffer works on read.bytes itself, so read must live as long as the lines are being
    // read.
    QBuffer buffer(&read.bytes);
    buffer.open(QIODevice::ReadOnly);
    QStringList lines;
    LineReader reader(buffer);
    while (const std::optional<QString> line = reader.next())
        lines << *line;
    // Comes first so that an unsupported card is named as the cause, before any missing number is.
    const QString unmodelled = unmodelled_card(lines);
    if (!unmodelled.isEmpty())
        throw CommandError(open_failure(path, unmodelled));
    const std::optional<Installation> installation = installation_from_cards(lines);
    if (!installation)
        throw CommandError(open_failure(path,
                                        QStringLiteral("one of its GN or LD cards, or its loops' height, "
                                                       "holds no number where it needs one")));
    return *installation;
}
