#pragma once

#include <QString>
#include <optional>
#include <utility>

// Why a step failed: the one sentence, with its cause, that the user reads.
// A step that gives no value returns std::optional<Failure>: nothing when it
// went well; an outcome that ends in several ways carries one beside its
// state.
struct Failure {
    explicit Failure(QString said, QString alone = QString()) : sentence(std::move(said)), cause(std::move(alone)) {}

    QString sentence;
    // The cause alone, in words that end a sentence ("the file is
    // read-only"), for a caller that says what failed in its own words;
    // empty when the sentence is all there is.
    QString cause;
};

// The sentence of a failure, or nothing when there is none.
inline QString sentence_of(const std::optional<Failure>& failure)
{
    return failure ? failure->sentence : QString();
}
