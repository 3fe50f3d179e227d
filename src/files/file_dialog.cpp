/*
 * Translates a dialog request into what Qt's file dialog takes: pipe-separated filter pairs become
 * name filters, and folder and proposed name become one start path.
 */
#include "files/file_dialog.h"

#include <QDir>
#include <QStringList>

namespace {

// Windows-style patterns are separated by ";", Qt's by blanks.
QString qt_patterns(const QString& patterns)
{
    QStringList out;
    for (const QString& p : patterns.split(u';', Qt::SkipEmptyParts)) {
        const QString pattern = p.trimmed();
        out << (pattern == u"*.*" ? QStringLiteral("*") : pattern);
    }
    return out.join(u' ');
}

// The description without a trailing "(...)" that merely repeats the patterns.
QString bare_description(const QString& description)
{
    const QString d = description.trimmed();
    if (d.endsWith(u')')) {
        // The last "(" is sought, so "Decks (old) (*.nec)" keeps its "(old)".
        const qsizetype open = d.lastIndexOf(u'(');
        if (open >= 0)
            return d.left(open).trimmed();
    }
    return d;
}

} // namespace

QString qt_name_filters(const QString& pipe_filter)
{
    const QStringList parts = pipe_filter.split(u'|');
    QStringList filters;
    // Steps by description and pattern; "A|*.nec|B|*.*|" splits into five parts, and the empty
    // fifth, having no partner, is left out.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].trimmed().isEmpty() && parts[i + 1].trimmed().isEmpty())
            continue;
        filters << bare_description(parts[i]) + " (" + qt_patterns(parts[i + 1]) + ")";
    }
    return filters.join(QStringLiteral(";;"));
}

QString dialog_start_path(const FileDialogRequest& request)
{
    if (request.proposed_name.isEmpty())
        return request.initial_folder;
    // filePath returns an absolute name unchanged, which is how a proposed name can carry its own
    // folder.
    return QDir(request.initial_folder).filePath(request.proposed_name);
}
