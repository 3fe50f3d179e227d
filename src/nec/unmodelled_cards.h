#pragma once

#include <QString>
#include <QStringList>

// The first card of a deck or model file that the two loops with their
// installation cannot hold as written, as the end of a sentence that names
// its line (counted from 1) and why: a ground with radial wires, a ground
// less than a vacuum, a load other than one wire material on every wire (an
// LD 0 load, LD 5 on one wire, a second LD 5), or over a ground a wire that
// reaches it. Empty when every card fits. Opening such a file as a model
// would silently change the antenna, so the file is refused with this.
QString unmodelled_card(const QStringList& lines);
