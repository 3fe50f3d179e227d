#pragma once

#include "analysis/analysis_types.h"
#include "cli/batch_options.h"

#include <optional>

// How an analysis from the command line ended: its result, or the sentence
// of what failed (the model, the settings, the solver).
struct AnalysisRunOutcome {
    std::optional<AnalysisResult> result;
    QString failure;
};

// Builds the model as every command does, then runs "sweep" (the sweep deck
// only) or "pattern" (the pattern deck only) with the analysis window's
// defaults for the settings not given. The settings are read from their
// texts exactly as that window reads its fields. The working directory's
// scratch files are not touched: the analysis works in a private folder.
AnalysisRunOutcome run_analysis_request(const CommandRequest& request);
