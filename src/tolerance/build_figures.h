#pragma once

#include "band/band_figures.h"
#include "evaluator/evaluation_types.h"

#include <QString>
#include <array>

// The figures a build is judged by: four at the design frequency, three
// over the band's points.
enum class Figure {
    Resistance,  // ohms at the design frequency
    Reactance,   // ohms at the design frequency
    ForwardGain, // dBi at the design frequency
    FrontToBack, // dB at the design frequency
    Resonance,   // MHz where the feed's reactance crosses zero
    LowestFb,    // dB, the lowest over the band
    HighestSwr,  // on the band's feed, the highest over the band
};
inline constexpr int kFigureCount = 7;

// In the order a builder weighs them: what decides whether the antenna
// works first.
inline constexpr std::array<Figure, kFigureCount> kFiguresByWeight{
    Figure::LowestFb,  Figure::HighestSwr, Figure::FrontToBack, Figure::ForwardGain,
    Figure::Resonance, Figure::Resistance, Figure::Reactance};

// "lowest_fb_db", "resonance_mhz", ...: the figure's key in files.
QString figure_key(Figure figure);
// "lowest F/B", "resonance", ...: the figure in a sentence.
QString figure_words(Figure figure);
// "dB", "Ω", "MHz", "": the figure's unit.
QString figure_unit(Figure figure);

// One build's figures; not computed when the solver gave no finite number
// for it (or its feed's reactance never crosses zero near the band).
struct BuildFigures {
    bool computed = false;
    std::array<double, kFigureCount> values{};

    double operator[](Figure figure) const { return values[size_t(figure)]; }
    double& operator[](Figure figure) { return values[size_t(figure)]; }
};

// The figures from a build's evaluation over the band: those at the design
// frequency from the band's point nearest it, the resonance by straight
// lines through the reactances of neighbouring points (beyond the band's
// edges, the line through the two nearest).
BuildFigures build_figures(const BandEvaluation& band, const BandInput& input, double design_frequency);

// Where the reactance crosses zero, from the points' frequencies and
// reactances in rising frequency; nothing when fewer than two points or the
// reactance does not change.
std::optional<double> zero_reactance(const QList<BandPoint>& points);
