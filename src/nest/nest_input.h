#pragma once

#include "band/band_input.h"
#include "nec/antenna_deck.h"

#include <QList>

// Where each band's loops stand along the boom. Sloping spreaders (the usual
// spider): the driven loops of every band in one plane, each band's other
// loops at positions of their own. Straight spreaders on a boom: all the
// loops of one element (every band's reflector, say) in one plane.
enum class Spreaders { Sloping, Straight };

// One way to feed a band: straight on the cable (Z0), or through a
// quarter-wave section of impedance zq cut for the band's centre.
struct FeedChoice {
    BandFeed feed = BandFeed::QuarterWave;
    double zq = 75;

    bool operator==(const FeedChoice& o) const { return feed == o.feed && (feed == BandFeed::Direct || zq == o.zq); }
};

// The impedances of the usual cables a quarter-wave section is cut from.
inline const QList<double> kSectionImpedances = {50, 75, 93};

// One band of the nest: its edges, points, goal and SWR limit as a design for
// one band takes them (feed and zq are the choice made, the design's), and
// the feeds the design may choose among (the one with the best score wins).
struct NestBand {
    BandInput input;
    QList<FeedChoice> feeds = {{BandFeed::QuarterWave, 75}};
};

// What the design of the whole antenna is asked. The radius and the
// installation are the antenna's, for every band.
struct NestInput {
    QList<NestBand> bands;
    int elements = 2; // per band: a reflector, the driven loop and elements - 2 directors
    Spreaders spreaders = Spreaders::Sloping;
    UnusedFeeds unused; // the driven loops of the bands not fed
    double radius = 0.001;
    Installation installation;
    int alone_budget = 0; // candidates of each band's design alone; 0: as the element count asks
    int steps = 16;       // steps of the whole antenna, every band present, at most
};

// The load the other choices' comparison puts on an unused feed when it is
// terminated: the usual cable's impedance.
inline constexpr std::complex<double> kUsualUnusedLoad{50, 0};

// The fewest and most bands on one spreader set.
inline constexpr int kFewestNestBands = 1;
inline constexpr int kMostNestBands = 5;
