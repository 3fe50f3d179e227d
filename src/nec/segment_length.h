#pragma once

#include "design/quad_design.h"

#include <QString>

// Every side of a loop is cut into this many segments.
inline constexpr int kSegmentsPerSide = 11;
// The source sits on the middle segment of the driven loop's top side.
static_assert(kSegmentsPerSide % 2 == 1, "a side needs a middle segment for the source");
inline constexpr int kFeedSegment = kSegmentsPerSide / 2 + 1;

// The longest segment of the model (the larger loop's side / kSegmentsPerSide), in metres.
double longest_segment(const QuadDesign& design);

// A warning when a segment is longer than a tenth of the wavelength, where
// the solver's numbers stop meaning much; empty text otherwise, and when
// the frequency is unset or not a finite number.
QString segment_warning(const QuadDesign& design);
