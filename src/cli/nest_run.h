#pragma once

#include "base/failure.h"
#include "cli/batch_options.h"
#include "nest/nest_result.h"

#include <functional>
#include <optional>

// How a design of several bands from the command line ended: its result, or
// the failure (the model, the settings, the solver).
struct NestRunOutcome {
    std::optional<NestResult> result;
    std::optional<Failure> failure;
    bool bad_options = false; // the failure is about a setting given on the command line
};

// The design's input from the options, with the model's wire radius and,
// with --as-installed, the installation.
NestInput nest_input_of(const NestOptions& options, double radius, const Installation& installation);

// Builds the model as every command does (for its radius and installation)
// and runs the design in private folders; `progress` sees each step's line.
NestRunOutcome run_nest_request(const CommandRequest& request,
                                const std::function<void(const QString&)>& progress = {});

// Runs the request on the terminal, as design-nest and design-band
// --elements do: the progress line (after `title`), then the design as text
// or JSON, or the failure; gives the exit status.
int run_nest_command(const BatchRequest& request, const QString& title);
