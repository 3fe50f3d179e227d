#pragma once

#include "design/quad_design.h"
#include "model/boxes.h"

#include <complex>
#include <optional>

// The design that the input boxes hold, read as a command reads them: the
// leading number of each box.
QuadDesign design_from_boxes(const Boxes& boxes);

// Writes a design into the input boxes as if typed: its frequency and wire
// radius as numbers, the three lengths to the millimetre as Pre-calc writes
// them. The boxes' change handlers follow (Spacing WL, the windows).
void set_design_boxes(Boxes& boxes, const QuadDesign& design);

// The feed impedance of the latest solver run, when both of its result boxes
// hold a number.
std::optional<std::complex<double>> feed_from_boxes(const Boxes& boxes);
