/*
 * Lists the segments excited in turn and finds a band's or loop's index there by arithmetic, which
 * relies on feeds preceding loop bottoms.
 */
#include "nec/antenna_ports.h"

#include "nec/antenna_deck.h"
#include "nec/segment_length.h"

QList<PortSegment> antenna_ports(const Antenna& antenna)
{
    QList<PortSegment> ports;
    // One entry per band, even where loop_tag gives -1, keeps a feed's index equal to its band
    // number.
    for (int b = 0; b < int(antenna.bands.size()); ++b)
        ports << PortSegment{loop_tag(antenna, b, antenna.bands[b].driven()), kFeedSegment};
    for (int b = 0; b < int(antenna.bands.size()); ++b)
        for (int k = 0; k < int(antenna.bands[b].loops.size()); ++k)
            ports << PortSegment{loop_tag(antenna, b, k) + 1, kFeedSegment}; // the bottom side, the loop's second wire
    return ports;
}

int feed_port(const Antenna& antenna, int band)
{
    return band >= 0 && band < antenna.bands.size() ? band : -1;
}

int loop_port(const Antenna& antenna, int band, int loop)
{
    const int tag = loop_tag(antenna, band, loop);
    // Each loop takes four tags: with two bands, tag 9 gives 2 + 8 / 4 = port 4.
    return tag < 0 ? -1 : int(antenna.bands.size()) + (tag - 1) / 4;
}
