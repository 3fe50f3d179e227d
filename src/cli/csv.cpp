/*
 * Joins fields into one CSV record, quoting only those that need it, and splits such a record
 * again in a single pass with a flag for being inside quotes.
 */
#include "cli/csv.h"

QString csv_record(const QStringList& fields)
{
    QStringList out;
    for (const QString& field : fields) {
        if (field.contains(u',') || field.contains(u'"') || field.contains(u'\n') || field.contains(u'\r'))
            out << QStringLiteral("\"%1\"").arg(QString(field).replace(QStringLiteral("\""), QStringLiteral("\"\"")));
        else
            out << field;
    }
    return out.join(u',');
}

QStringList csv_fields(const QString& record)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < record.size(); ++i) {
        const QChar c = record[i];
        if (quoted) {
            // A doubled quote inside quotes is one literal quote, so "a""b" gives a"b; ++i skips
            // the second one, which would otherwise end the quoting.
            if (c == u'"' && i + 1 < record.size() && record[i + 1] == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // No comma follows the last field, so it is added here; an empty record gives one empty field.
    fields << field;
    return fields;
}
