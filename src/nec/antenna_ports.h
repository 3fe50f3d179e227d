#pragma once

#include "design/antenna.h"

#include <QList>

// A segment the solver excites on its own, in turn with the others, to learn
// how the whole antenna answers there (a port): with the currents every port
// takes and the far fields of each excitation, the antenna with any series
// impedance at the ports follows by superposition, without another solve.
struct PortSegment {
    int tag = 0;
    int segment = 0;

    bool operator==(const PortSegment& o) const { return tag == o.tag && segment == o.segment; }
};

// The ports of an antenna, in this order: every band's feed (the middle of
// its driven loop's top side), band by band; then the middle of every loop's
// bottom side, loop after loop as the deck numbers them. A loop's size is
// seen there as a series reactance: the bottom's middle carries the loop's
// current whatever its feed is (open, shorted or on a load).
QList<PortSegment> antenna_ports(const Antenna& antenna);

// The index among antenna_ports of the band's feed, and of a loop's bottom;
// -1 when there is no such band or loop.
int feed_port(const Antenna& antenna, int band);
int loop_port(const Antenna& antenna, int band, int loop);
