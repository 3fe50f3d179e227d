#pragma once

#include "nest/nest_feeds.h"
#include "nest/nest_input.h"

#include <QList>
#include <QString>
#include <QStringList>

// The typed inputs of the design for several bands, and how they become a
// NestInput.

// The boxes' texts as typed.
struct NestTexts {
    QString frequencies; // design frequencies in MHz, comma separated
    QString swr_limit;
    QString min_fb; // the gain goal's F/B floor, dB (read for that goal alone)
};

// Sets input.bands from the texts: a band around each design frequency (its
// amateur band's edges drawn in evenly), each with the feeds, goal and SWR
// limit (and, for the gain goal, its F/B floor). The problems, one sentence
// each; none when every text was read.
QStringList read_nest_texts(const NestTexts& texts, FeedOffer offer, BandGoal goal, NestInput& input);

// "14.175, 21.225, 28.5": design frequencies as the box shows them.
QString frequencies_text(const QList<double>& frequencies);
