#pragma once

#include "evaluator/evaluation_types.h"
#include "nest/nest_variables.h"

#include <QList>

// What the whole antenna's design knows of the antenna near where it
// stands, from the port answers of a few solver runs (the evaluator's
// EvaluationOptions::ports): a loop's size is seen as a series reactance at
// the middle of its bottom side, exact by superposition for that reactance
// (evaluator/port_model.h), so a loop's resonance, which a step or two of
// the solver would miss, is followed; a move along the boom by
// interpolation between the answers of the antenna as it stands and of the
// antenna with that move made.
struct NestModelParts {
    Antenna design;
    QList<NestVariable> variables;
    DesignEvaluation at; // the design's port answers, every band
    // By variable: the port answers with that move made (`step` of it); none
    // for the sizes, and none at all when the moves are not modelled.
    QList<DesignEvaluation> moved;
    double step = 0;
    // By band, by loop, by the band of the frequency: the ohms of series
    // reactance a unit of the loop's relative size is worth at its bottom, at
    // that band's frequency (nest_model.h: lone_loops); at a frequency f of
    // that band, times f over it.
    QList<QList<QList<double>>> slopes;
};

class NestModel {
public:
    explicit NestModel(NestModelParts parts);

    const NestModelParts& parts() const { return parts_; }
    // The band's evaluation at x (one value a variable), as the evaluator
    // would give it; not computed where the answer is singular or lacking.
    BandEvaluation predict_band(int band, const Point& x) const;
    QList<BandEvaluation> predict(const Point& x) const;

private:
    NestModelParts parts_;
    QList<int> size_ports_; // by variable: the port of the loop a size variable sizes, -1 for a move
};

// The reactance slope of each loop alone at its bottom, at every band's
// frequency, as measured: the antennas to evaluate (each loop alone in free
// space at each band's frequency, a little smaller, then a little larger,
// both its ports answered: its top and its bottom), and the slopes out of
// their evaluations. At its own band, and for a loop that is not a driven
// one, the top is closed (a source or plain wire there); a driven loop at
// another band's frequency has its top as the unused feeds have it.
QList<Antenna> lone_loops(const Antenna& design);
EvaluationOptions lone_loop_options();
QList<QList<QList<double>>> reactance_slopes(const Antenna& design, const QList<DesignEvaluation>& lone,
                                             const UnusedFeeds& unused);
