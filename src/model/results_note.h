#pragma once

#include "design/installation.h"

#include <QString>
#include <optional>

struct Session;

// Whose figures the result boxes hold, measured against what a command would
// evaluate now.
enum class ResultsAge {
    None,                // no figures
    Current,             // of the inputs and the installation the commands take now
    EarlierInputs,       // inputs were typed (or written by Pre-calc) since
    EarlierInstallation, // the installation, or whether the commands take it, changed since
};

ResultsAge results_age(const Session& session);

// The installation the run behind the result boxes evaluated; free space
// with lossless wire when they hold no figures.
Installation results_installation(const Session& session);

// The installation the commands evaluate now: the session's when they
// evaluate as installed, else free space with lossless wire.
Installation evaluated_installation(const Session& session);

// What the figures were computed for, as the line beside the result boxes
// says it: "Computed for: Free space, perfect wire, gains along the boom".
// feet: the height in feet, as the build sheet shows lengths when set so.
QString computed_for_text(const Installation& installation, std::optional<double> elevation, bool feet = false);

// The line beside the result boxes: what their figures were computed for,
// and when they are of an earlier model, that they are and why. Empty when
// they hold none.
QString results_note(const Session& session, bool feet = false);
