#pragma once

#include "base/failure.h"

#include <functional>
#include <optional>

// Runs a step that says why it fails by throwing CommandError (a command, the
// model's set-up from the command line's options): the one place where such
// a throw stops and becomes a Failure. Nothing when the step went well. Any
// other exception becomes a failure with what it said (an unknown one, "The
// command failed."), never a silent one.
std::optional<Failure> step_failure(const std::function<void()>& step);
