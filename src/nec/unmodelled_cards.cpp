/*
 * Walks the cards from the top and stops at the first one with a problem. A pass over the whole
 * deck beforehand settles whether a ground lies under the structure, so a wire is judged by it
 * even when the GN card comes later. Each checked kind of card has its own function, which returns
 * a reason, or an empty string when the card fits. Cards of other kinds pass without a check.
 */
#include "nec/unmodelled_cards.h"

#include "base/number_forms.h"
#include "nec/card_fields.h"

#include <algorithm>

namespace {

QString card_name(const QString& line)
{
    return line.left(2).toUpper();
}

QString at_line(qsizetype index, const QString& line, const QString& why)
{
    return QStringLiteral("its line %1 (%2) %3").arg(index + 1).arg(line.trimmed(), why);
}

// Whether a GN card puts a ground (perfect or real) under the structure.
bool over_ground(const QStringList& lines)
{
    return std::any_of(lines.begin(), lines.end(), [](const QString& line) {
        const std::optional<double> type = field_number(card_fields(line), 0);
        // Type -1 means free space. A GN card without a readable type counts as no ground either.
        return card_name(line) == u"GN" && type && *type != -1;
    });
}

QString ground_problem(const QStringList& fields)
{
    const std::optional<double> type = field_number(fields, 0);
    if (!type || *type == -1)
        return {};
    // This comes before the return for a perfect ground, so that radials are refused over that one
    // too.
    const std::optional<double> radials = field_number(fields, 1);
    if (radials && *radials != 0)
        return QStringLiteral("lays radial wires on the ground, which Halvane does not model");
    // A perfect ground has no permittivity or conductivity to check.
    if (*type == 1)
        return {};
    const std::optional<double> permittivity = field_number(fields, 4);
    const std::optional<double> conductivity = field_number(fields, 5);
    if (permittivity && *permittivity < 1)
        return QStringLiteral("gives the ground a relative permittivity of %1, less than a vacuum's 1")
            .arg(general_text(*permittivity));
    if (conductivity && *conductivity < 0)
        return QStringLiteral("gives the ground a negative conductivity");
    return {};
}

QString load_problem(const QStringList& fields, bool material_seen)
{
    const std::optional<double> type = field_number(fields, 0);
    if (!type || *type != 5)
        return QStringLiteral("is a load other than the wire's material, which Halvane does not model");
    // These fields are the tag and the segment range; at zero or left out, they cover every wire.
    for (int i = 1; i <= 3; ++i)
        if (field_number(fields, i).value_or(0) != 0)
            return QStringLiteral("gives a material to part of the wire only; Halvane models one material on "
                                  "every wire");
    if (material_seen)
        return QStringLiteral("is a second wire material; Halvane models one material on every wire");
    return {};
}

QString wire_problem(const QStringList& fields)
{
    // Fields 4 and 7 are the heights of the wire's two ends, field 8 its radius. A missing height
    // counts as 1 m, so that it does not read as a wire on the ground.
    const double radius = field_number(fields, 8).value_or(0);
    const double lowest = std::min(field_number(fields, 4).value_or(1), field_number(fields, 7).value_or(1));
    // The wire's surface decides, not its axis: an end at z = 0.001 with a radius of 0.001 leaves
    // 0, which counts as reaching the ground.
    if (lowest - radius > 0)
        return {};
    return QStringLiteral("reaches down to the ground (z = %1 m)").arg(general_text(lowest));
}

} // namespace

QString unmodelled_card(const QStringList& lines)
{
    const bool ground = over_ground(lines);
    bool material_seen = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString name = card_name(lines[i]);
        const QStringList fields = card_fields(lines[i]);
        QString why;
        if (name == u"GN")
            why = ground_problem(fields);
        else if (name == u"LD") {
            why = load_problem(fields, material_seen);
            // Set after the check, or the first material would be refused as a second one.
            material_seen = true;
        } else if (name == u"GW" && ground)
            why = wire_problem(fields);
        if (!why.isEmpty())
            return at_line(i, lines[i], why);
    }
    return {};
}
