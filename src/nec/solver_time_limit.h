#pragma once

#include <QString>
#include <QStringList>

// How long one solver run may take before it is stopped. The main window's
// commands solve one frequency and keep the plain limit (SolverSettings,
// 10 s); the runs of the analysis, the band design and the trim carry far
// more work, and their limit grows with it. This is the one place that rule
// lives: SolverBatch asks it for every deck it runs.

// The kind of ground a deck's GN card asks for, by what it costs the solver.
enum class GroundCost { FreeSpace, Perfect, Reflection, Sommerfeld };

// The work of one deck, read from its cards: for each structure (decks
// joined by NX) its segments (GW cards) and frequencies (FR card), and the
// ground of the last GN card.
struct SolverWork {
    int structures = 0;
    int frequencies = 0;      // of the first structure, for the words
    double segment_cubes = 0; // sum over the structures of segments^3 x frequencies
    GroundCost ground = GroundCost::FreeSpace;
};

SolverWork deck_work(const QStringList& cards);

// nec2c's time per segment^3 and frequency in free space, and how many times
// that each ground takes, measured on the development machine (2 cores,
// nec2c 1.3, the 88 segments of a quad, 500 frequencies: 1.4 s in free space,
// 2.3 s over the reflection-coefficient ground, 12.8 s over Sommerfeld
// ground; perfect ground as the reflection one).
inline constexpr double kSecondsPerSegmentCube = 4.3e-9;
double ground_factor(GroundCost ground);

// The run is let go on this many times what the work should take, so that a
// slower or busy machine does not stop a healthy run: the limit is of the
// clock, not of the solver's own time, and with two runs at once and other
// programs on two cores (a load of 15) a 500-frequency sweep over Sommerfeld
// ground took more than 4 times its 13 s. A degenerate model runs forever.
inline constexpr double kTimeMargin = 8;

// The limit for a deck: the floor (the settings' limit, 10 s) or the margin
// times the work's expected time, whichever is longer.
int solver_time_limit_ms(const SolverWork& work, int floor_ms);

// The work in words for the sentence about a run stopped at its limit:
// `what` with %1 for the frequencies ("500 frequencies") and %2 for the
// ground ("over Sommerfeld ground", "in free space"), e.g. "the sweep of %1
// %2". An empty `what` is "the <name> deck (%1 %2)".
QString work_words(const QString& what, const QString& name, const SolverWork& work);
