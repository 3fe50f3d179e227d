/*
 * Averages each element's loop positions over the bands and writes the rounded mean into a copy.
 */
#include "nest/nest_positions.h"

#include "base/number_forms.h"

QList<AntennaBand> on_common_planes(const QList<AntennaBand>& bands)
{
    QList<AntennaBand> placed = bands;
    if (bands.isEmpty())
        return placed;
    for (qsizetype k = 0; k < bands.front().loops.size(); ++k) {
        double sum = 0;
        for (const AntennaBand& band : bands)
            sum += band.loops.value(k).position;
        // Positions 0, 0.1 and 0.1 give 0.2 / 3 = 0.0667, rounded to 0.067.
        const double position = pattern_rounded(sum / double(bands.size()), u"###.000");
        for (AntennaBand& band : placed)
            if (k < band.loops.size())
                band.loops[k].position = position;
    }
    return placed;
}
