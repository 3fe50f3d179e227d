/*
 * Decides whether an antenna is analysed as a whole, finds the band a frequency names, and words
 * both for messages. The sentences build on band_frequencies_text(), so the list of frequencies
 * reads the same in each.
 */
#include "analysis/fed_band.h"

#include "base/counted.h"
#include "base/number_forms.h"

#include <QStringList>
#include <cmath>

bool analysed_whole(const Antenna& antenna)
{
    return antenna.bands.size() > 1 || antenna.loop_count() > 2;
}

std::optional<int> band_at(const Antenna& antenna, double mhz)
{
    // The first band within the tolerance wins. The tolerance absorbs rounding in typed or stored
    // frequencies; 14.2 does not match a band at 14.175.
    for (int b = 0; b < int(antenna.bands.size()); ++b)
        if (std::fabs(antenna.bands[b].frequency - mhz) <= 1e-6)
            return b;
    return std::nullopt;
}

QString band_frequencies_text(const Antenna& antenna)
{
    QStringList frequencies;
    for (const AntennaBand& band : antenna.bands)
        frequencies << general_text(band.frequency);
    // The last frequency is taken off for the "and". With a single band the list is then empty,
    // and that frequency stands alone.
    const QString last = frequencies.isEmpty() ? QString() : frequencies.takeLast();
    const QString joined = frequencies.isEmpty() ? last : frequencies.join(QStringLiteral(", ")) + " and " + last;
    return joined + QStringLiteral(" MHz");
}

QString no_band_sentence(const Antenna& antenna, double mhz)
{
    return QStringLiteral("The antenna has no band at %1 MHz; its %2 at %3.")
        .arg(general_text(mhz), antenna.bands.size() == 1 ? QStringLiteral("band is") : QStringLiteral("bands are"),
             band_frequencies_text(antenna));
}

QString fed_antenna_summary(const Antenna& antenna, int band)
{
    const QString loops = counted(antenna.loop_count(), "loop", "loops");
    if (antenna.bands.size() == 1)
        return QStringLiteral("one band at %1, %2").arg(band_frequencies_text(antenna), loops);
    // value() returns a default band for an index out of range, where operator[] would be an
    // error.
    return QStringLiteral("%1 at %2, %3, fed at the %4 MHz band, the other bands' driven loops terminated in 50 Ω")
        .arg(counted(antenna.bands.size(), "band", "bands"), band_frequencies_text(antenna), loops,
             general_text(antenna.bands.value(band).frequency));
}
