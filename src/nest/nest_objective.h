#pragma once

#include "nest/nest_figures.h"
#include "nest/nest_model.h"

#include <QList>

// How the design of the whole antenna ranks antennas. Each band is measured
// by its margin: its goal (the lowest F/B or gain over the band) over its
// reference, the goal its own reflector alone re-tuned reaches among the
// others when every band's Pre-calc loops (the textbook quad of each band)
// are mounted together: a builder's first remedy, and a yardstick that owes
// nothing to the design's own search. The antenna is measured by the
// smallest margin first, so that no band is given up for another, and by
// its excess over the limits.

// The weights of one step: the dB of goal a dB of excess costs, and the
// width in dB of the soft minimum of the margins (a band that far above the
// worst still counts a little, e^-1 of it).
struct NestWeights {
    double price = 40;
    double softness = 0.3;
};

// Gentle first (a price of 5, a soft minimum 2 dB wide: the limits are
// reached without giving up a band at once), strict last (40, 0.3 dB): the
// weights of step `step` (from 0) of `steps`.
NestWeights step_weights(int step, int steps);

// Each band's margin over its reference.
QList<double> nest_margins(const QList<NestBandFigures>& bands, const QList<double>& references);

// The soft minimum of the margins less the price of the sum of the bands'
// excesses; -infinity when a band is not computed.
double nest_objective(const QList<NestBandFigures>& bands, const QList<double>& references, const NestWeights& weights);

// The sum of the bands' excesses over their limits (infinite when a band
// is not computed) and the smallest margin: what "closest" compares.
struct NestStanding {
    double excess = 0;
    double margin = 0;
};
NestStanding nest_standing(const QList<NestBandFigures>& bands, const QList<double>& references);

// Of the antennas seen (their figures, by antenna), the one to report: the
// best by the weights, then, while another has no larger excess and no
// smaller margin and is better in one, that one. No antenna seen then beats
// it on both. -1 when none was seen.
int closest_design(const QList<QList<NestBandFigures>>& seen, const QList<double>& references,
                   const NestWeights& weights);

// Each band's reference: the best goal the model finds for it with its
// reflector's size alone changed (0.93 to 1.07 of its own), the limits left
// aside; where a band has no reflector, its goal as it stands.
QList<double> reflector_references(const NestModel& model, const NestInput& input);
