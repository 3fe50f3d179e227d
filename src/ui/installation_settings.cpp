/*
 * Keeps the installation and its switch in QSettings and reads them back. Ground, model and
 * material are stored as words rather than enum values, so a stored choice keeps its meaning if an
 * enum is reordered. Loading starts from a default Installation and replaces only what it can
 * read.
 */
#include "ui/installation_settings.h"

#include <QSettings>
#include <cmath>

namespace {

// Loading and saving share these keys. After a change to one, the value stored under the old key
// is no longer found and the default applies.
const QString kGround = QStringLiteral("installation/ground");
const QString kModel = QStringLiteral("installation/groundModel");
const QString kPermittivity = QStringLiteral("installation/permittivity");
const QString kConductivity = QStringLiteral("installation/conductivity");
const QString kHeight = QStringLiteral("installation/height");
const QString kMaterial = QStringLiteral("installation/material");
const QString kWireConductivity = QStringLiteral("installation/wireConductivity");
const QString kAsInstalled = QStringLiteral("installation/asInstalled");
const QString kSommerfeld = QStringLiteral("sommerfeld");
const QString kReflection = QStringLiteral("reflection");

// A stored number, or the fallback when it is missing or not finite.
double number(const QSettings& settings, const QString& key, double fallback)
{
    // Text such as "inf" or "nan" also converts with ok set, hence the separate test for a finite
    // value.
    bool ok = false;
    const double value = settings.value(key).toDouble(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}

} // namespace

Installation load_installation(const QSettings& settings)
{
    Installation i;
    const QString ground = settings.value(kGround).toString();
    // A stored word that matches no kind leaves the default ground in place.
    for (const GroundKind& kind : ground_kinds())
        if (ground == QLatin1String(kind.key))
            i.ground = kind.ground;
    const QString material = settings.value(kMaterial).toString();
    for (const MaterialKind& kind : material_kinds())
        if (material == QLatin1String(kind.key))
            i.material = kind.material;
    // Any other word, "reflection" included, leaves the default model.
    if (settings.value(kModel).toString() == kSommerfeld)
        i.model = GroundModel::Sommerfeld;
    i.permittivity = number(settings, kPermittivity, i.permittivity);
    i.conductivity = number(settings, kConductivity, i.conductivity);
    i.height = number(settings, kHeight, i.height);
    i.wire_conductivity = number(settings, kWireConductivity, i.wire_conductivity);
    return i;
}

void save_installation(QSettings& settings, const Installation& i)
{
    settings.setValue(kGround, QString::fromLatin1(ground_kind(i.ground).key));
    settings.setValue(kModel, i.model == GroundModel::Sommerfeld ? kSommerfeld : kReflection);
    // Written for preset grounds too, not only for the custom one.
    settings.setValue(kPermittivity, i.permittivity);
    settings.setValue(kConductivity, i.conductivity);
    settings.setValue(kHeight, i.height);
    settings.setValue(kMaterial, QString::fromLatin1(material_kind(i.material).key));
    settings.setValue(kWireConductivity, i.wire_conductivity);
}

bool load_as_installed(const QSettings& settings)
{
    return settings.value(kAsInstalled, false).toBool();
}

void save_as_installed(QSettings& settings, bool on)
{
    settings.setValue(kAsInstalled, on);
}
