#pragma once

#include <QString>

// The sentences that say why Open or Save did not happen, for the window's
// message and the command line alike.

// "The model file <path> could not be opened: <cause>."
QString open_failure(const QString& path, const QString& cause);

// "The model file <path> could not be saved: <cause>."
QString save_failure(const QString& path, const QString& cause);

// A sentence as the end of another: its first letter in lower case, its full
// stop gone ("The wire radius must be above 0." -> "the wire radius must be
// above 0").
QString sentence_as_cause(QString sentence);
