/*
 * Makes a nest's bands from a design frequency or from two edges, and holds the ready-made sets.
 */
#include "nest/nest_bands.h"

#include "band/band_presets.h"

#include <algorithm>

std::optional<NestBand> band_around(double frequency)
{
    const BandPreset* preset = preset_holding(frequency);
    if (!preset)
        return std::nullopt;
    // The nearer edge sets the width on both sides.
    const double half = std::min(frequency - preset->low, preset->high - frequency);
    // A frequency right on an edge leaves no width, so it gives no band.
    if (half <= 0)
        return std::nullopt;
    return band_between(frequency - half, frequency + half);
}

NestBand band_between(double low, double high)
{
    NestBand band;
    band.input.low = low;
    band.input.high = high;
    band.input.points = 3; // the edges and the centre
    return band;
}

const QList<NestPreset>& nest_presets()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const QList<NestPreset> presets = {
        {QStringLiteral("20/15/10"), {14.175, 21.225, 28.5}},
        {QStringLiteral("20/17/15/12/10"), {14.175, 18.118, 21.225, 24.94, 28.5}},
    };
    return presets;
}
