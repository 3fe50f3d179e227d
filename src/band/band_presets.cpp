/*
 * Holds a fixed table of bands, and finds or names its entries for a choice list.
 */
#include "band/band_presets.h"

QString BandPreset::label() const
{
    return QStringLiteral("%1 (%2-%3 MHz)").arg(name, QString::number(low, 'f', 3), QString::number(high, 'f', 3));
}

const QList<BandPreset>& band_presets()
{
    // Built once and kept for the program's life, so pointers from preset_holding() stay valid.
    static const QList<BandPreset> presets = {
        {QStringLiteral("160 m"), 1.8, 2.0},   {QStringLiteral("80 m"), 3.5, 4.0},
        {QStringLiteral("40 m"), 7.0, 7.3},    {QStringLiteral("30 m"), 10.1, 10.15},
        {QStringLiteral("20 m"), 14.0, 14.35}, {QStringLiteral("17 m"), 18.068, 18.168},
        {QStringLiteral("15 m"), 21.0, 21.45}, {QStringLiteral("12 m"), 24.89, 24.99},
        {QStringLiteral("10 m"), 28.0, 29.7},  {QStringLiteral("10 m low"), 28.0, 28.5},
        {QStringLiteral("6 m"), 50.0, 54.0},
    };
    return presets;
}

const BandPreset* preset_holding(double mhz)
{
    // Edges count as inside, and table order settles overlaps: 28.2 lies in both 10 m entries and
    // gives the wider one, listed first.
    for (const BandPreset& preset : band_presets())
        if (mhz >= preset.low && mhz <= preset.high)
            return &preset;
    return nullptr;
}

QStringList band_choice_names()
{
    QStringList names{QStringLiteral("Typed edges")};
    for (const BandPreset& preset : band_presets())
        names << preset.label();
    return names;
}
