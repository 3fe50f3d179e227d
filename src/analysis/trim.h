#pragma once

#include "analysis/length_format.h"
#include "analysis/resonance.h"
#include "design/quad_design.h"

#include <QString>
#include <QStringList>
#include <optional>

// How much to trim the driven loop of the antenna as built, from where a
// measurement of it resonates against where the model does, by the model's
// own sensitivity: solver runs with the driven loop changed (first 0.5 %
// shorter and longer) trace where the model resonates for each length of
// driven loop. The measured resonance then says which length of the model
// the antenna as built behaves like, the design frequency which length it
// should have; the trim is the difference. The resonance moves far from
// linearly with the loop (the second loop pulls it), so the runs go on, two
// at a time, until both lengths are pinned down.

inline constexpr double kTrimStep = 0.005; // the driven loop's change in the first two runs
// A measured resonance further than this (relative) from the model's is
// more than a trim can explain: the build or the measurement is off.
inline constexpr double kTrimReach = 0.10;
// A length is taken as found once a run lies this close to it (m of half
// side); the runs stop after this many rounds whatever.
inline constexpr double kTrimSettled = 0.0001;
inline constexpr int kTrimMaxRounds = 6;

// Each run sweeps at least this far (relative) either side of where its
// resonance is expected, in steps of at most kSensitivityStep (relative).
inline constexpr double kSensitivitySpan = 0.02;
inline constexpr double kSensitivityStep = 0.001;

// The measurement set against the modelled sweep, before the runs.
struct TrimPlan {
    ResonanceKind kind = ResonanceKind::ZeroReactance; // the measurement's own
    std::optional<double> measured;                    // MHz
    std::optional<double> model;                       // MHz
    QString problem;                                   // why there is no advice (set: no runs are needed)
};

// The measured and modelled resonances (of the kind the measurement shows).
// The model's sweep runs from start to stop (MHz).
TrimPlan plan_trim(const Resonances& measured, const Resonances& model, double start, double stop);

// The frequencies of one run, around `centre` (MHz, where its resonance is
// wanted). A run for a target far from the model's own resonance (MHz) has
// its length estimated from afar, and the resonance moves far from linearly
// with the loop: its sweep reaches past the model's resonance, and as far
// beyond the target, so that the resonance lies within it (a measurement up
// to kTrimReach from the model).
struct SensitivitySweep {
    double start = 0, stop = 0; // MHz
    int points = 0;
};
SensitivitySweep sensitivity_sweep(double centre, double model_resonance);

// Where the model resonates for one length of its driven loop.
struct CurvePoint {
    double driven = 0;    // half side, m
    double frequency = 0; // MHz
};

// The half side at which the model resonates at the frequency: between the
// two runs around it, or beyond the two runs nearest it.
double driven_for(QList<CurvePoint> curve, double frequency);

struct TrimAdvice {
    std::optional<double> measured;    // MHz
    std::optional<double> model;       // MHz
    std::optional<double> side_change; // m per side of the driven loop, + to lengthen
    QString sentence;                  // the advice, or why there is none
};

// The advice from the plan and the two half sides found: the one the
// antenna as built behaves like, and the one that resonates at the design
// frequency. Lengths in the sheet's units.
TrimAdvice trim_advice(const TrimPlan& plan, const QuadDesign& model, double built, double wanted, LengthUnits units);

// The advice when there is no number: the plan's problem, or a failed run.
TrimAdvice trim_without_advice(const TrimPlan& plan, const QString& sentence);
