#pragma once

#include "nest/nest_result.h"

#include <QList>
#include <QString>
#include <QStringList>

// The words and numbers of a design for several bands as its window shows
// them.

// "¼λ 75 Ω" or "direct".
QString feed_text(const FeedChoice& feed);

// The table by band: its heading first, then one row a band: the design
// frequency, the feed chosen, the lowest F/B and highest SWR before (each
// band's own design, mounted with the others) and after, and whether the
// band meets the limits.
QList<QStringList> nest_table(const NestResult& result);

// How many bands meet the limits, in one sentence.
QString nest_verdict_text(const NestResult& result);

// One sentence for each loop near resonance at another band: the loop, its
// band, that band, and that band's lowest F/B for each choice of the unused
// feeds.
QStringList resonance_lines(const NestResult& result);
