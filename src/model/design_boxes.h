#pragma once

#include "design/quad_design.h"
#include "model/boxes.h"

#include <complex>
#include <optional>

// The design that the input boxes hold, read as a command reads them: the
// leading number of each box.
QuadDesign design_from_boxes(const Boxes& boxes);

// The feed impedance of the latest solver run, when both of its result boxes
// hold a number.
std::optional<std::complex<double>> feed_from_boxes(const Boxes& boxes);
