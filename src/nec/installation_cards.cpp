/*
 * Rewrites the geometry-end, ground and load cards of a deck for one Installation, and rebuilds an
 * Installation from such cards. Writing edits the list in place: existing GE and GN cards are
 * replaced and the LD card goes in behind GN, so a list without a GN card gets neither ground nor
 * load. Reading walks the cards once into a single Installation, later GN and LD 5 cards
 * overriding earlier ones.
 */
#include "nec/installation_cards.h"

#include "base/number_forms.h"
#include "nec/card_fields.h"

#include <cmath>

namespace {

// The zeros keep the two ground values in fields 4 and 5, counted from 0, where read_ground()
// looks for them.
QString ground_card(const Installation& i)
{
    if (!i.over_ground())
        return QStringLiteral("GN -1,");
    if (!i.real_ground())
        return QStringLiteral("GN 1,");
    // No radial wires; the permittivity and conductivity in the first two
    // floating-point fields.
    return QStringLiteral("GN %1,0,0,0,%2,%3,")
        .arg(i.model == GroundModel::Sommerfeld ? 2 : 0)
        .arg(general_text(i.ground_permittivity()), general_text(i.ground_conductivity()));
}

// The values are checked before the first one is stored, so a false result leaves the Installation
// as it was.
bool read_ground(const QString& card, Installation& i)
{
    const QStringList fields = card_fields(card);
    const std::optional<double> type = field_number(fields, 0);
    if (!type)
        return false;
    if (*type == -1) {
        i.ground = Ground::FreeSpace;
        return true;
    }
    if (*type == 1) {
        i.ground = Ground::Perfect;
        return true;
    }
    if (*type != 0 && *type != 2)
        return false;
    const std::optional<double> permittivity = field_number(fields, 4);
    const std::optional<double> conductivity = field_number(fields, 5);
    if (!permittivity || !conductivity)
        return false;
    i.model = *type == 2 ? GroundModel::Sommerfeld : GroundModel::ReflectionCoefficient;
    // Custom stays unless both numbers equal those of a listed kind exactly; kinds without a
    // positive permittivity are passed over.
    i.ground = Ground::Custom;
    i.permittivity = *permittivity;
    i.conductivity = *conductivity;
    for (const GroundKind& kind : ground_kinds())
        if (kind.permittivity > 0 && kind.permittivity == *permittivity && kind.conductivity == *conductivity)
            i.ground = kind.ground;
    return true;
}

bool read_load(const QString& card, Installation& i)
{
    const QStringList fields = card_fields(card);
    const std::optional<double> type = field_number(fields, 0);
    if (!type)
        return false;
    if (*type != 5)
        return true; // other loads are not the wire's material
    const std::optional<double> conductivity = field_number(fields, 4);
    if (!conductivity)
        return false;
    i.material = WireMaterial::Custom;
    i.wire_conductivity = *conductivity;
    for (const MaterialKind& kind : material_kinds())
        if (kind.conductivity > 0 && kind.conductivity == *conductivity)
            i.material = kind.material;
    return true;
}

} // namespace

void place_installation(QStringList& cards, const Installation& installation)
{
    if (installation.plain())
        return;
    for (qsizetype i = 0; i < cards.size(); ++i) {
        if (cards[i].startsWith(QLatin1String("GE")) && installation.over_ground()) {
            cards[i] = QStringLiteral("GE 1,");
        } else if (cards[i].startsWith(QLatin1String("GN"))) {
            cards[i] = ground_card(installation);
            // The ++i puts LD right behind GN and also steps over it: with GN at 12, LD lands at
            // 13 and the loop goes on at 14.
            if (installation.lossy_wire())
                cards.insert(++i, QStringLiteral("LD 5,0,0,0,%1,").arg(general_text(installation.wire_sigma())));
        }
    }
}

std::optional<Installation> installation_from_cards(const QStringList& cards)
{
    Installation installation;
    QList<double> gw_heights;
    for (const QString& card : cards) {
        const QString name = card.left(2).toUpper();
        if (name == u"GN" && !read_ground(card, installation))
            return std::nullopt;
        if (name == u"LD" && !read_load(card, installation))
            return std::nullopt;
        if (name == u"GW" && gw_heights.size() < 2) {
            // Tag, segments, then the first end's x, y and z.
            const std::optional<double> z = field_number(card_fields(card), 4);
            // NaN keeps an unreadable card's place, so that a third GW card cannot slip in as the
            // second. It only matters over a ground, where it makes the sum below fail the finite
            // check.
            gw_heights << z.value_or(qQNaN());
        }
    }
    // Done after the loop, since the GW cards may come before the GN card that tells whether there
    // is a ground.
    if (installation.over_ground()) {
        if (gw_heights.size() < 2 || !std::isfinite(gw_heights[0] + gw_heights[1]))
            return std::nullopt;
        // Heights 12.50004 and 7.50002 average 10.00003, which is stored as 10.
        installation.height = std::round((gw_heights[0] + gw_heights[1]) / 2 * 1e4) / 1e4;
    }
    return installation;
}
