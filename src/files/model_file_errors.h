#pragma once

#include <QString>

// The sentences that say why Open or Save did not happen, for the window's
// message and the command line alike.

// "The model file <path> could not be opened: <cause>."
QString open_failure(const QString& path, const QString& cause);

// "The model file <path> could not be saved: <cause>."
QString save_failure(const QString& path, const QString& cause);
