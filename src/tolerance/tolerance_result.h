#pragma once

#include "base/failure.h"
#include "base/run_state.h"
#include "tolerance/sensitivities.h"
#include "tolerance/spread.h"
#include "tolerance/tolerance_input.h"

// The tolerance a builder must cut the loops' sides to, the boom positions
// held at theirs, for the share of builds asked to keep the band's limits.
struct ToleranceAnswer {
    enum class Kind {
        Found,       // side: the largest that does, to the search's resolution
        AtLeast,     // even the largest tried (side) does
        None,        // the boom positions' errors alone leave too few builds within
        DesignFails, // the design itself misses the limits
    };
    Kind kind = Kind::Found;
    double side = 0;  // metres
    double share = 0; // of the builds within the limits at that side tolerance

    // Whether the answer is a side tolerance (found, or at least the largest tried).
    bool has_side() const { return kind == Kind::Found || kind == Kind::AtLeast; }
};

// The largest side tolerance the search tries and its resolution, metres.
inline constexpr double kLargestSideTolerance = 0.05;
inline constexpr double kSideResolution = 0.0005;

struct ToleranceResult {
    ToleranceInput input; // as run: the band's elevation and the target F/B filled in
    double target_fb = 0;
    BuildFigures design; // the design's own figures
    QList<Sensitivity> sensitivities;
    Spread spread; // of the random builds at the input's errors
    ToleranceAnswer answer;
    int builds = 0; // evaluated in all
    int solver_runs = 0;
};

struct ToleranceOutcome {
    using State = RunState;
    State state = State::Done;
    std::optional<Failure> failure; // why, when Failed
    ToleranceResult result;         // complete when Done
};

// Where a study stands, for its progress line.
struct ToleranceProgress {
    QString step; // "the design", "sensitivities and 200 builds", "builds at ±2.5 mm"
    int finished_runs = 0;
    int runs = 0;
};
