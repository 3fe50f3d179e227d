/*
 * Lists the direct feed first, when offered, then the quarter-wave sections in the order of
 * kSectionImpedances.
 */
#include "nest/nest_feeds.h"

QList<FeedChoice> offered_feeds(FeedOffer offer)
{
    QList<FeedChoice> feeds;
    if (offer != FeedOffer::QuarterWave)
        feeds << FeedChoice{BandFeed::Direct, 50};
    if (offer != FeedOffer::Direct)
        for (double zq : kSectionImpedances)
            if (offer == FeedOffer::QuarterWave || zq != 50)
                feeds << FeedChoice{BandFeed::QuarterWave, zq};
    return feeds;
}
