#pragma once

#include "band/band_figures.h"
#include "nec/solver_batch.h"

#include <QList>

// Candidates go to the solver several to a run, as structures of one deck:
// a run costs far less per structure than a run per design, and two runs go
// at once. These part a batch of candidates into decks and read them back.

// The most structures in one run: about 0.3 s of nec2c's time for 7 points,
// so that a run ends well within the solver's 10 s limit on a busy machine.
inline constexpr int kMaxStructuresPerRun = 16;

// How many candidates each run takes: at least two runs when there are two
// candidates (both cores busy), more when a run would hold too many, sizes
// as even as can be.
QList<int> run_sizes(int candidates, int parallel = 2);

// The decks of the candidates in those runs, named "candidates-1", ...
QList<BatchDeck> candidate_decks(const QList<QuadDesign>& candidates, const QList<int>& sizes, const BandInput& input);

// The figures of one run's designs out of its report, in order. A complete
// report counts whatever the solver's exit code (as for the analysis).
// Otherwise `problem` says what is missing, how the solver ended and what it
// said, and nothing is returned.
QList<BandFigures> read_run(const DeckRun& run, const QList<QuadDesign>& designs, const BandInput& input,
                            const SolverService& solver, QString& problem);
