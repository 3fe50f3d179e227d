#pragma once

#include "design/antenna.h"
#include "nec/antenna_ports.h"
#include "nec/deck_builder.h"

#include <QList>
#include <QStringList>
#include <complex>

// What the driven loops of the bands that are not fed are: their feed left
// open, shorted (the loop closed, as the wire is bent), or terminated in an
// impedance (the feed line and what is at its end).
enum class UnusedFeed { Open, Shorted, Terminated };

struct UnusedFeeds {
    UnusedFeed kind = UnusedFeed::Terminated;
    std::complex<double> impedance{50, 0}; // ohms, when terminated
};

// An open feed as the deck models it: a series resistance so large that no
// current flows.
inline constexpr double kOpenFeedOhms = 1e6;

// How an antenna is looked at in one deck: which band's driven loop carries
// the 1 V source, what the other bands' driven loops are, the frequencies and
// the pattern cuts. With ports, each port in turn carries the 1 V source
// (the fed band's feed among them) while every other port carries
// kPortShortVolts, at each frequency on a card of its own.
struct Observation {
    int band = 0; // whose driven loop is fed
    UnusedFeeds unused;
    FrequencySteps frequencies;
    QList<PatternCut> cuts = {boom_directions()};
    QList<PortSegment> ports;
};

// A source so weak that the solver sees a closed segment, there only so that
// the report prints the current through its port.
inline constexpr char kPortShortVolts[] = "1E-20";

// The band's own frequency alone, the two directions along the boom at an
// elevation (degrees above the boom's line).
Observation band_observation(const Antenna& antenna, int band, double elevation = 0);

// The deck's lines, numbers in deck text. Every loop is four wires (top,
// bottom, -y side, +y side) of kSegmentsPerSide segments, band after band and
// loop after loop, tags 4k+1 to 4k+4 for the k-th loop; the source sits on
// the middle segment of the fed loop's top side; the installation's cards as
// nec/installation_cards.h places them. The two-element model's antenna
// (antenna_of) gives the two-element deck of build_deck byte for byte. With
// ports the loads come before the first frequency card, and each frequency
// card is followed by one excitation a port, each with the pattern cards.
QStringList antenna_deck(const Antenna& antenna, const Observation& observation);

// Several antennas, or one antenna looked at in several ways, as the
// structures of one deck (nec/structure_deck.h).
struct DeckStructure {
    Antenna antenna;
    Observation observation;
};
QStringList antenna_structures(const QList<DeckStructure>& structures);

// The tag of the k-th loop's top side (its first wire), counting band after
// band from the first loop at 0; -1 when there is no such loop.
int loop_tag(const Antenna& antenna, int band, int loop);
