/*
 * Builds the solver cards for exporting an antenna whole, and merges the boxes' model into an
 * opened antenna. An antenna with problems or a band index out of range throws before any card is
 * made.
 */
#include "files/antenna_export.h"

#include "base/command_error.h"
#include "design/antenna_check.h"
#include "design/band_view.h"
#include "nec/antenna_deck.h"

bool exported_whole(const Antenna& antenna)
{
    return antenna.bands.size() > 1 || antenna.loop_count() > 2;
}

QStringList antenna_export_cards(const Antenna& antenna, int band, std::optional<double> takeoff,
                                 std::optional<FrequencySteps> sweep)
{
    QStringList sentences;
    for (const Problem& problem : antenna_problems(antenna))
        sentences << problem.sentence;
    if (!sentences.isEmpty())
        throw CommandError(QStringLiteral("The antenna cannot be exported: %1").arg(sentences.join(u' ')));
    // The index counts from 0 and the sentence from 1: index 2 on a two-band antenna is reported
    // as band 3.
    if (band < 0 || band >= antenna.bands.size())
        throw CommandError(QStringLiteral("The antenna cannot be exported: it has no band %1.").arg(band + 1));
    Observation observation = band_observation(antenna, band, takeoff.value_or(0));
    observation.unused = UnusedFeeds{UnusedFeed::Terminated, {50, 0}};
    if (sweep)
        observation.frequencies = *sweep;
    // With a take-off angle over a ground neither branch runs, and the cuts stay as
    // band_observation() set them for that elevation.
    if (!antenna.installation.over_ground())
        observation.cuts = {whole_pattern_cut()};
    else if (!takeoff)
        observation.cuts = {upper_vertical_plane_cut()};
    return antenna_deck(antenna, observation);
}

Antenna boxed_antenna(const Antenna& opened, const QuadDesign& boxes)
{
    Antenna antenna = with_band_view(opened, first_viewable_band(opened), boxes);
    antenna.installation = boxes.installation;
    return antenna;
}
