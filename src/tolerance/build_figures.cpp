/*
 * Boils a band's evaluation down to the few figures a build is compared by, and names each for
 * files, sentences and units. build_figures() gets its points from band_figures(), reads the
 * design frequency's figures off a single point, takes the resonance from zero_reactance() and
 * copies the band-wide extremes. When computed is false the values are still zeros and mean
 * nothing, so callers must test it first.
 */
#include "tolerance/build_figures.h"

#include <cmath>

QString figure_key(Figure figure)
{
    // There is no default label, so a compiler can warn when a new Figure has no case here. The
    // empty string is for values outside the enumeration.
    switch (figure) {
    case Figure::Resistance: return QStringLiteral("resistance_ohm");
    case Figure::Reactance: return QStringLiteral("reactance_ohm");
    case Figure::ForwardGain: return QStringLiteral("forward_gain_dbi");
    case Figure::FrontToBack: return QStringLiteral("front_to_back_db");
    case Figure::Resonance: return QStringLiteral("resonance_mhz");
    case Figure::LowestFb: return QStringLiteral("lowest_fb_db");
    case Figure::HighestSwr: return QStringLiteral("highest_swr");
    }
    return QString();
}

QString figure_words(Figure figure)
{
    switch (figure) {
    case Figure::Resistance: return QStringLiteral("resistance");
    case Figure::Reactance: return QStringLiteral("reactance");
    case Figure::ForwardGain: return QStringLiteral("forward gain");
    case Figure::FrontToBack: return QStringLiteral("F/B");
    case Figure::Resonance: return QStringLiteral("resonance");
    case Figure::LowestFb: return QStringLiteral("lowest F/B");
    case Figure::HighestSwr: return QStringLiteral("highest SWR");
    }
    return QString();
}

QString figure_unit(Figure figure)
{
    switch (figure) {
    case Figure::Resistance:
    case Figure::Reactance: return QStringLiteral("Ω");
    case Figure::ForwardGain: return QStringLiteral("dBi");
    case Figure::FrontToBack:
    case Figure::LowestFb: return QStringLiteral("dB");
    case Figure::Resonance: return QStringLiteral("MHz");
    // SWR is a ratio and has no unit.
    case Figure::HighestSwr: break;
    }
    return QString();
}

std::optional<double> zero_reactance(const QList<BandPoint>& points)
{
    if (points.size() < 2)
        return std::nullopt;
    // The first pair whose reactances hold zero between them; else the pair
    // at the end the zero lies beyond.
    qsizetype pair = -1;
    // Zero counts with the negative side, so a point exactly at zero still makes a pair: for -5,
    // 0, 5 the second pair is taken and the result is the middle point's own frequency.
    for (qsizetype i = 0; i + 1 < points.size() && pair < 0; ++i)
        if ((points[i].z.imag() <= 0) != (points[i + 1].z.imag() <= 0))
            pair = i;
    if (pair < 0) {
        // All reactances are on one side of zero here. If they are positive and rising, or
        // negative and falling, the zero lies below the first point; otherwise it lies above the
        // last. So 10, 20, 30 uses the first pair.
        const bool rising = points.back().z.imag() > points.front().z.imag();
        const bool below = (points.front().z.imag() > 0) == rising;
        pair = below ? 0 : points.size() - 2;
    }
    const BandPoint& a = points[pair];
    const BandPoint& b = points[pair + 1];
    const double change = b.z.imag() - a.z.imag();
    // A level line has no crossing and would divide by zero. Otherwise -5 at 21.0 and 15 at 21.2
    // give 21.05, while 10 at 21.0 and 20 at 21.1 give 20.9, outside the pair.
    if (change == 0)
        return std::nullopt;
    return a.frequency - a.z.imag() * (b.frequency - a.frequency) / change;
}

BuildFigures build_figures(const BandEvaluation& band, const BandInput& input, double design_frequency)
{
    BuildFigures figures;
    const BandFigures over_band = band_figures(band, input);
    const std::optional<double> resonance = zero_reactance(over_band.points);
    // This must come before front() below: a resonance exists only with two points or more, so the
    // list is not empty there.
    if (!over_band.computed || !resonance)
        return figures;
    const BandPoint* nearest = &over_band.points.front();
    // Strictly nearer, so of two points equally far away the earlier one is kept.
    for (const BandPoint& p : over_band.points)
        if (std::fabs(p.frequency - design_frequency) < std::fabs(nearest->frequency - design_frequency))
            nearest = &p;
    figures[Figure::Resistance] = nearest->z.real();
    figures[Figure::Reactance] = nearest->z.imag();
    figures[Figure::ForwardGain] = nearest->forward_gain;
    figures[Figure::FrontToBack] = nearest->front_to_back;
    figures[Figure::Resonance] = *resonance;
    figures[Figure::LowestFb] = over_band.lowest_fb;
    figures[Figure::HighestSwr] = over_band.highest_swr;
    figures.computed = true;
    return figures;
}
