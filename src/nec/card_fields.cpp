#include "nec/card_fields.h"

#include "base/number_forms.h"

#include <QRegularExpression>

#include <cmath>

QStringList card_fields(const QString& card)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Drops the two-letter name by position, so the card must not start with blanks.
    const QString rest = card.mid(2);
    // Empty fields between commas are kept so that later ones hold their index: "1,,3" gives three
    // fields, the second empty. Runs of blanks count as one separator.
    QStringList fields = rest.contains(u',') ? rest.split(u',') : rest.split(blanks, Qt::SkipEmptyParts);
    for (QString& field : fields)
        field = field.trimmed();
    return fields;
}

std::optional<double> field_number(const QStringList& fields, int index)
{
    if (index >= fields.size())
        return std::nullopt;
    const std::optional<double> value = strict_number(fields[index]);
    // Infinity and NaN count as no number.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}
