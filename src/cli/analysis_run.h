#pragma once

#include "analysis/analysis_types.h"
#include "analysis/resonance.h"
#include "analysis/trim.h"
#include "base/failure.h"
#include "cli/batch_options.h"

#include <optional>

// How an analysis from the command line ended: its result, or the sentence
// of what failed (the model, the settings, the solver).
// A measured file set beside the modelled sweep (--measured).
struct MeasurementOutcome {
    Resonances measured;
    Resonances model;
    TrimAdvice trim;
};

struct AnalysisRunOutcome {
    std::optional<AnalysisResult> result;
    std::optional<MeasurementOutcome> measurement;
    std::optional<Failure> failure;
    bool bad_options = false; // the failure is about the options given (--start, --points, ...), not the model
};

// Builds the model as every command does, then runs "sweep" (the sweep deck
// only) or "pattern" (the pattern deck only) with the analysis window's
// defaults for the settings not given. The settings are read from their
// texts exactly as that window reads its fields. The working directory's
// scratch files are not touched: the analysis works in a private folder.
// A measured file (--measured) is read before anything runs; it is set
// beside the modelled sweep, with the trim advice, once the sweep is done.
AnalysisRunOutcome run_analysis_request(const CommandRequest& request);
