/*
 * Puts a count before its noun: only exactly 1 takes the singular, so 0 gets the plural.
 */
#include "base/counted.h"

QString counted(qint64 count, const char* singular, const char* plural)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? singular : plural));
}
