/*
 * Translates between one band of a full antenna and the two-loop QuadDesign, in both directions.
 * band_view picks the two loops, and both the reading and the writing side go through it, so
 * values return to the loops they came from. That choice depends only on the loops' roles and
 * order, never on their sizes or positions, so editing numbers can't change it.
 */
#include "design/band_view.h"

#include "base/number_forms.h"

#include <cmath>

std::optional<BandView> band_view(const AntennaBand& band)
{
    const int driven = band.driven();
    if (driven < 0)
        return std::nullopt;
    int second = -1;
    for (int i = 0; i < int(band.loops.size()); ++i) {
        if (i == driven)
            continue;
        // A reflector wins at once, even after another loop was noted as second: with director,
        // driven, reflector the result is the reflector, not the director.
        if (band.loops[i].role == LoopRole::Reflector)
            return BandView{driven, i};
        if (second < 0)
            second = i;
    }
    if (second < 0)
        return std::nullopt;
    return BandView{driven, second};
}

std::optional<QuadDesign> band_view_design(const Antenna& antenna, int band)
{
    if (band < 0 || band >= antenna.bands.size())
        return std::nullopt;
    const AntennaBand& shown = antenna.bands[band];
    const std::optional<BandView> view = band_view(shown);
    if (!view)
        return std::nullopt;
    const QuadLoop& driven = shown.loops[view->driven];
    const QuadLoop& second = shown.loops[view->second];
    // QuadDesign holds a distance without a sign, so which side of the driven loop the second one
    // is on gets lost here; with_band_view takes it from the antenna again.
    return QuadDesign(shown.frequency, antenna.radius, driven.half_side, second.half_side,
                      std::fabs(second.position - driven.position), antenna.installation);
}

Antenna with_band_view(const Antenna& antenna, int band, const QuadDesign& design)
{
    // Serves two purposes: it refuses a band that is out of range or has no view, and it keeps the
    // old spacing for the comparison below.
    const std::optional<QuadDesign> before = band_view_design(antenna, band);
    if (!before)
        return antenna;
    Antenna changed = antenna;
    changed.radius = design.radius;
    changed.installation = design.installation;
    AntennaBand& shown = changed.bands[band];
    // Can be dereferenced without a test: before had a value, and the copy has the same roles in
    // the same order.
    const BandView view = *band_view(shown);
    shown.frequency = design.frequency;
    QuadLoop& driven = shown.loops[view.driven];
    QuadLoop& second = shown.loops[view.second];
    driven.half_side = design.driven;
    second.half_side = design.second;
    // Written only on a real change, since driven position plus distance could differ from the
    // stored position in its last digits. With the driven loop at 0 and the reflector at -2.995, a
    // new spacing of 3.2 puts the reflector at -3.2; loops at the same position part forwards.
    if (design.spacing != before->spacing) {
        const double side = second.position < driven.position ? -1 : 1;
        second.position = driven.position + side * design.spacing;
    }
    return changed;
}

int first_viewable_band(const Antenna& antenna)
{
    for (int b = 0; b < int(antenna.bands.size()); ++b)
        if (band_view(antenna.bands[b]))
            return b;
    // 0 is also the answer for an antenna without bands, so it isn't proof that band 0 exists or
    // has a view.
    return 0;
}

QString band_view_words(const Antenna& antenna, int band)
{
    if (band < 0 || band >= antenna.bands.size())
        return {};
    const AntennaBand& shown = antenna.bands[band];
    const std::optional<BandView> view = band_view(shown);
    const bool several_bands = antenna.bands.size() > 1;
    // Includes the view, so the loop names further down are read only when there is one. A band
    // without a view among several is still described by its frequency.
    const bool more_loops = shown.loops.size() > 2 && view;
    if (!several_bands && !more_loops)
        return {};
    QString words = QStringLiteral("The boxes show the ");
    if (more_loops)
        words += QStringLiteral("%1 and %2 of ").arg(loop_name(shown, view->driven), loop_name(shown, view->second));
    if (several_bands)
        return words + (more_loops ? QStringLiteral("the ") : QString())
            + QStringLiteral("%1 MHz band of %2.").arg(general_text(shown.frequency)).arg(antenna.bands.size());
    return words + QStringLiteral("%1 loops.").arg(shown.loops.size());
}
