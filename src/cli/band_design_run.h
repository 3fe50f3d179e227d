#pragma once

#include "band/band_design_engine.h"
#include "base/failure.h"
#include "cli/batch_options.h"

#include <functional>
#include <optional>

// How a design for a band from the command line ended: its result, or the
// sentence of what failed (the model, the settings, the solver).
struct BandDesignRunOutcome {
    std::optional<BandDesignResult> result;
    std::optional<Failure> failure;
    bool bad_options = false; // the failure is about a setting given on the command line
};

// Builds the model as every command does (its wire radius is the design's,
// and the model itself is shown beside the design as the one before), then
// designs for the band of --low and --high with the other band options'
// values or their defaults. The working directory's scratch files are not
// touched: the solver runs in private folders. `progress` sees the search's
// progress line.
BandDesignRunOutcome run_design_band_request(const CommandRequest& request,
                                             const std::function<void(const QString&)>& progress = {});
