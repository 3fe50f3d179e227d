#pragma once

#include "design/antenna.h"

#include <QString>
#include <QStringList>

struct Session;

// Takes an antenna file's lines (files/antenna_file_read.h) into the
// session: its installation, and in the boxes the first band they can show
// as the two-element model, each value with all its digits, in the order
// Open of a two-element file sets them. Returns the whole antenna. Throws
// CommandError saying why, before anything is changed, when the lines do
// not describe an antenna.
Antenna open_antenna(Session& session, const QStringList& lines, const QString& path);
