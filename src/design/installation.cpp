/*
 * Holds the tables of grounds and wire materials and answers what an Installation means in numbers
 * and words. A preset's values come from its table row, while a custom choice uses the numbers
 * typed into the Installation. Equality and the summary follow the same split, leaving out numbers
 * that the current choices don't use.
 */
#include "design/installation.h"

#include "base/number_forms.h"

// The table is built on the first call and lives to the end of the program, so references to its
// rows stay valid. Zeros for free space, perfect and custom ground are fillers: the first two have
// no finite constants, and a custom ground's are typed.
const std::vector<GroundKind>& ground_kinds()
{
    // The usual amateur-radio figures for each kind of soil and water.
    static const std::vector<GroundKind> kinds = {
        {Ground::FreeSpace, "free", "free space", 0, 0},
        {Ground::Perfect, "perfect", "perfect ground", 0, 0},
        {Ground::VeryPoor, "very-poor", "very poor ground", 5, 0.001},
        {Ground::Poor, "poor", "poor ground", 13, 0.002},
        {Ground::Average, "average", "average ground", 13, 0.005},
        {Ground::Good, "good", "good ground", 14, 0.01},
        {Ground::VeryGood, "very-good", "very good ground", 20, 0.0303},
        {Ground::FreshWater, "fresh-water", "fresh water", 80, 0.001},
        {Ground::SaltWater, "salt-water", "salt water", 81, 5},
        {Ground::Custom, "custom", "custom ground", 0, 0},
    };
    return kinds;
}

const GroundKind& ground_kind(Ground ground)
{
    for (const GroundKind& kind : ground_kinds())
        if (kind.ground == ground)
            return kind;
    // A value without a row falls back to the first one, free space, so the order of the table
    // matters here too.
    return ground_kinds().front();
}

const std::vector<MaterialKind>& material_kinds()
{
    static const std::vector<MaterialKind> kinds = {
        {WireMaterial::Perfect, "perfect", "perfect wire", 0},
        {WireMaterial::Copper, "copper", "copper", 5.8e7},
        {WireMaterial::Aluminium, "aluminium", "aluminium", 3.5e7},
        {WireMaterial::Custom, "custom", "custom wire", 0},
    };
    return kinds;
}

const MaterialKind& material_kind(WireMaterial material)
{
    for (const MaterialKind& kind : material_kinds())
        if (kind.material == material)
            return kind;
    // As with the grounds, a value without a row gets the first one, perfect wire.
    return material_kinds().front();
}

// Average ground gives 13 from the table whatever the permittivity member holds; that member
// counts only for a custom ground.
double Installation::ground_permittivity() const
{
    return ground == Ground::Custom ? permittivity : ground_kind(ground).permittivity;
}

double Installation::ground_conductivity() const
{
    return ground == Ground::Custom ? conductivity : ground_kind(ground).conductivity;
}

// Gives 0 for perfect wire, meaning lossless and not an insulator; lossy_wire() tells the two
// apart.
double Installation::wire_sigma() const
{
    return material == WireMaterial::Custom ? wire_conductivity : material_kind(material).conductivity;
}

// The choices are compared first, so from there on over_ground() and real_ground() hold for both
// sides alike. Two free-space installations with heights 12 and 20 are equal; over average ground
// they differ. Numbers are compared exactly, so a NaN in use makes an installation unequal even to
// itself.
bool Installation::operator==(const Installation& other) const
{
    if (ground != other.ground || material != other.material)
        return false;
    if (over_ground() && height != other.height)
        return false;
    // The ground model matters only for a ground of finite conductivity; over perfect ground a
    // different model changes nothing.
    if (real_ground() && model != other.model)
        return false;
    if (ground == Ground::Custom && (permittivity != other.permittivity || conductivity != other.conductivity))
        return false;
    return material != WireMaterial::Custom || wire_conductivity == other.wire_conductivity;
}

namespace {

QString place(const Installation& i, bool feet)
{
    if (!i.over_ground())
        return QStringLiteral("Free space");
    // One decimal is enough for a summary: 12 m reads "12.0 m" or "39.4 ft". Problem sentences use
    // the finer sentence_length_text instead.
    const QString height = feet ? QString::number(i.height / 0.3048, 'f', 1) + QStringLiteral(" ft")
                                : QString::number(i.height, 'f', 1) + QStringLiteral(" m");
    QString ground = QString::fromLatin1(ground_kind(i.ground).name);
    // The table's name "custom ground" would say nothing about the values, so they are spelled
    // out: "ground of εr 13, σ 0.005 S/m".
    if (i.ground == Ground::Custom)
        ground = QStringLiteral("ground of εr %1, σ %2 S/m")
                     .arg(general_text(i.ground_permittivity()), general_text(i.ground_conductivity()));
    QString text = height + QStringLiteral(" over ") + ground;
    // Only the slower model is named; a real ground without the note uses reflection coefficients.
    if (i.real_ground() && i.model == GroundModel::Sommerfeld)
        text += QStringLiteral(" (Sommerfeld)");
    return text;
}

} // namespace

QString installation_summary(const Installation& installation, bool feet)
{
    QString wire = QString::fromLatin1(material_kind(installation.material).name);
    if (installation.material == WireMaterial::Custom)
        wire = QStringLiteral("wire of %1 S/m").arg(general_text(installation.wire_sigma()));
    return place(installation, feet) + QStringLiteral(", ") + wire;
}
