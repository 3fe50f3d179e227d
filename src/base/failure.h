#pragma once

#include <QString>
#include <optional>

// Why a step failed: the one sentence, with its cause, that the user reads.
// A step that gives no value returns std::optional<Failure>: nothing when it
// went well.
struct Failure {
    QString sentence;
};
