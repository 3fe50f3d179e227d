#pragma once

#include "nest/nest_input.h"

#include <QList>

// The feeds offered to every band: a quarter-wave section of any of the
// usual cables (50, 75 or 93 Ω), the cable straight on the loop, or either
// (direct, or a section of 75 or 93 Ω: one of 50 Ω on 50 Ω cable is the same
// as direct). The design takes the one that serves each band best.
enum class FeedOffer { QuarterWave, Direct, Either };
QList<FeedChoice> offered_feeds(FeedOffer offer);
