#pragma once

#include "base/failure.h"
#include "cli/batch_options.h"
#include "cli/result_fields.h"

#include <functional>
#include <optional>

// How a command-line run ended: the boxes once the command ran to its end,
// and the sentence of whatever failed (the command, or the save after it).
struct CommandOutcome {
    std::optional<CommandResult> result;
    std::optional<Failure> failure;
    QStringList notes;        // what the command said beside its results
    bool bad_options = false; // the failure is about a value given on the command line
};

// Builds the model (--open, then --frequency and --radius, then --precalc,
// then --driven, --second and --spacing), runs the command, lets the scratch
// folder's lock go and saves (--save). The scratch files stay in the request's
// working directory: opening or saving a model file does not move it.
// `progress` gets the command's caption and the solver runs so far.
CommandOutcome run_command_request(const CommandRequest& request,
                                   const std::function<void(const QString&, int)>& progress = {});
