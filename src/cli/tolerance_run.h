#pragma once

#include "base/failure.h"
#include "cli/batch_options.h"
#include "model/session.h"
#include "tolerance/tolerance_result.h"

#include <functional>
#include <optional>
#include <variant>

// How a tolerance study from the command line ended: its result, or the
// failure (the model, the settings, the solver).
struct ToleranceRunOutcome {
    std::optional<ToleranceResult> result;
    std::optional<Failure> failure;
    bool bad_options = false; // the failure is about a setting given on the command line
};

// The study's input from the request: the model as every command builds it
// (as installed with --as-installed only), the band of --low and --high or
// else the amateur band holding the design frequency, 3 points unless
// --points, and the tolerance options. A failure when no band holds the
// design frequency and none was given.
std::variant<ToleranceInput, Failure> tolerance_input(const CommandRequest& request, const QuadDesign& model,
                                                      const InstalledEvaluation& installed);

// Builds the model and runs the study on it in private folders; `progress`
// sees each step's progress line.
ToleranceRunOutcome run_tolerance_request(const CommandRequest& request,
                                          const std::function<void(const QString&)>& progress = {});
