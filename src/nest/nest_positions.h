#pragma once

#include "design/antenna.h"

#include <QList>

// The bands' loops on straight spreaders: each element's loops (every band's
// k-th loop) moved to one plane, at the mean of the bands' own positions for
// it, to the millimetre. The bands have the same number of loops.
QList<AntennaBand> on_common_planes(const QList<AntennaBand>& bands);
