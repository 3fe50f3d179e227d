/*
 * Escapes NULs in a copy of the text, then puts the quotes around it.
 */
#include "base/quoted.h"

QString quoted(const QString& text)
{
    QString visible = text;
    visible.replace(QChar(u'\0'), QStringLiteral("\\x00"));
    return QStringLiteral("\"%1\"").arg(visible);
}
