/*
 * Gathers every problem of a nest's input as sentences for the user. The counts of bands and
 * elements come first, then each band by itself through the one-band check, then its overlap with
 * the bands before it, and last the step count. Nothing stops at the first problem, so one call
 * reports them all, and an empty list means that each test passed.
 */
#include "nest/nest_check.h"

#include "band/band_check.h"
#include "base/number_forms.h"
#include "design/antenna_precalc.h"

#include <cmath>

namespace {

QStringList band_problems(const NestInput& input, const NestBand& band)
{
    // Radius and installation belong to the whole antenna, so they replace the band's own copies
    // before the one-band check; otherwise it would judge values that do not apply.
    BandInput checked = band.input;
    checked.radius = input.radius;
    checked.installation = input.installation;
    QStringList sentences;
    const QString name =
        QStringLiteral("The band %1 to %2 MHz: ").arg(general_text(band.input.low), general_text(band.input.high));
    if (band.feeds.isEmpty())
        sentences << name + QStringLiteral("it has no feed to choose from.");
    // An infinite zq would pass the comparison with 0, hence the separate test. A direct feed may
    // carry any zq.
    for (const FeedChoice& feed : band.feeds)
        if (feed.feed == BandFeed::QuarterWave && !(std::isfinite(feed.zq) && feed.zq > 0))
            sentences << name + QStringLiteral("the section's impedance Zq must be above 0 Ω.");
    for (const BandProblem& problem : check_band_input(checked)) {
        QString sentence = problem.sentence;
        sentence[0] = sentence[0].toLower(); // it goes on after the band's name
        sentences << name + sentence;
    }
    return sentences;
}

} // namespace

QStringList nest_problems(const NestInput& input)
{
    QStringList sentences;
    if (input.bands.size() < kFewestNestBands || input.bands.size() > kMostNestBands)
        sentences << QStringLiteral("An antenna has %1 to %2 bands, not %3.")
                         .arg(kFewestNestBands)
                         .arg(kMostNestBands)
                         .arg(input.bands.size());
    if (input.elements < kFewestElements || input.elements > kMostElements)
        sentences << QStringLiteral("A band has %1 to %2 elements, not %3.")
                         .arg(kFewestElements)
                         .arg(kMostElements)
                         .arg(input.elements);
    for (qsizetype b = 0; b < input.bands.size(); ++b) {
        sentences += band_problems(input, input.bands[b]);
        // Comparing with earlier bands alone reports each pair once. Shared edges count as
        // overlap: 14 to 15 and 15 to 16 meet both conditions, 14 <= 16 and 15 <= 15.
        for (qsizetype o = 0; o < b; ++o)
            if (input.bands[o].input.low <= input.bands[b].input.high
                && input.bands[b].input.low <= input.bands[o].input.high)
                sentences << QStringLiteral("The bands %1 to %2 MHz and %3 to %4 MHz overlap: each loop is cut for "
                                            "one band.")
                                 .arg(general_text(input.bands[o].input.low), general_text(input.bands[o].input.high),
                                      general_text(input.bands[b].input.low), general_text(input.bands[b].input.high));
    }
    if (input.steps < 0)
        sentences << QStringLiteral("The design's steps with every band present cannot be fewer than none.");
    return sentences;
}
