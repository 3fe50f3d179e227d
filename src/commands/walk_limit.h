#pragma once

#include "base/command_error.h"
#include "model/session.h"

// Stops a walk that has gone on for longer than any real model needs: the
// reactance or objective it waits for is not going to turn. `what` holds %1
// for the number of steps.
inline void check_walk_limit(const Session& session, int steps, const QString& what)
{
    if (steps >= session.max_walk_steps)
        throw CommandError(what.arg(steps)
                           + QStringLiteral(", so the command was stopped. The boxes show the last step."));
}
