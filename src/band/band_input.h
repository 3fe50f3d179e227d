#pragma once

#include "design/installation.h"
#include "design/problem.h"

#include <QList>
#include <QString>

// How the antenna is fed: the cable of impedance Z0 straight on the feed
// point, or through a quarter-wave section of impedance Zq cut for the
// band's centre.
enum class BandFeed { Direct, QuarterWave };

// What the design makes as large as it can: the lowest F/B of the band's
// points, or the lowest forward gain while F/B stays at or above a floor.
enum class BandGoal { FrontToBack, Gain };

// What the user asks of a design for a band. Frequencies in MHz, impedances
// in ohms, ratios in dB, the radius in metres.
struct BandInput {
    double low = 14.0;
    double high = 14.35;
    int points = 7; // the band's frequencies, edges included
    BandFeed feed = BandFeed::QuarterWave;
    double z0 = 50;
    double zq = 75;
    double swr_limit = 2; // at every point of the band
    BandGoal goal = BandGoal::FrontToBack;
    double min_fb = 10;    // the F/B floor of the gain goal
    bool director = false; // the second loop as a director rather than a reflector
    double radius = 0.001;
    // Where the candidates stand and their wire: free space with lossless
    // wire unless the band is designed as installed.
    Installation installation;
    // The elevation (degrees above the horizon) the gains are read at: along
    // the boom in free space; over a ground the engine sets it to the take-off
    // angle it finds before the search.
    double elevation = 0;

    double centre() const { return (low + high) / 2; }
};

// Which input a problem is about.
enum class BandField { Low, High, Points, Z0, Zq, SwrLimit, MinFb, Radius, Installation };

using BandProblem = ProblemAbout<BandField>;

// The most points a band may have: each costs the solver a few milliseconds
// for every one of the hundreds of candidates.
inline constexpr int kMaxBandPoints = 41;
