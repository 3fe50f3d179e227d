#pragma once

#include "design/antenna.h"
#include "nest/loop_resonance.h"
#include "nest/nest_figures.h"

#include <QList>

// A band's figures with the other bands' driven loops as one choice has them.
struct UnusedFigures {
    UnusedFeed kind = UnusedFeed::Terminated;
    NestBandFigures figures;
};

// What the design of the whole antenna found. Figures are by band index.
struct NestResult {
    NestInput input;
    QList<NestBandFigures> alone; // each band's own design with nothing else present
    Antenna before;               // those designs mounted together
    QList<NestBandFigures> before_figures;
    // Each band's reference: the goal its reflector alone re-tuned reaches
    // with every band's Pre-calc loops mounted together (nest_objective.h).
    QList<double> references;
    Antenna design; // the closest antenna seen (closest_design)
    QList<NestBandFigures> figures;
    QList<double> elevations; // over a ground: where each band's gains are read
    QList<LoopResonance> resonances;
    // By band, for the bands some loop lies near resonance at: the band's
    // figures for each choice of the unused feeds, the chosen one among them.
    QList<QList<UnusedFigures>> unused_figures;
    int candidates = 0; // designs evaluated: of a band alone, or whole antennas
    int steps = 0;      // steps of the whole antenna
    int solver_runs = 0;

    bool meets_limits(int band) const { return figures.value(band).score.violation == 0; }
    bool over_ground() const { return input.installation.over_ground(); }
};
