#pragma once

#include "band/band_input.h"
#include "design/quad_design.h"
#include "optimize/search.h"

#include <optional>

// The free lengths as the search sees them, in wavelengths at the band's
// centre: the driven half side, the second half side as a ratio to it (at
// least 1 for a reflector, below 1 for a director, so that every candidate
// keeps the role asked for) and the spacing. The wire radius is not free.
//
// Bounds: driven 0.115 to 0.140 wavelength (a perimeter of 0.92 to 1.12
// wavelengths, around the loop's resonance), second 1.00 to 1.15 times the
// driven (reflector) or 0.85 to 0.99 (director), spacing 0.08 to 0.25
// wavelength.
struct BandSpace {
    Point low, high;
};
BandSpace band_space(const BandInput& input);

// The design of a point: the band's centre as its frequency, the lengths in
// metres rounded to the millimetre (as Pre-calc gives them and as they are
// built), so that the figures found are those of the design applied.
QuadDesign design_at(const Point& point, const BandInput& input);

// The point of a design (not held to the bounds).
Point point_of(const QuadDesign& design, const BandInput& input);

// Pre-calc's design for the band's centre, with the second loop in the role
// asked for: as Pre-calc gives it for a reflector, or 0.95 of the driven half
// side for a director.
QuadDesign band_start(const BandInput& input);

// Whether the model the user had may stand as a design for the band: its
// second loop has the role asked for and its frequency lies in the band (a
// 20 m model is no design for 10 m, however its figures there compare).
bool may_stand_for(const QuadDesign& model, const BandInput& input);

// The search's options for the input: its box, Pre-calc's start as a seed
// (and the model the user had, `before`, when it may stand for the band), a
// 4 x 4 x 4 grid, three simplexes and the budget (candidates at most).
SearchOptions band_search_options(const BandInput& input, int budget,
                                  const std::optional<QuadDesign>& before = std::nullopt);

// The default budget of candidates: the grid and enough for the simplexes to
// come within a few hundredths of a dB of where they converge (measured on 20 m
// for both goals and a director, and on 10 m: bench/bench_band_optimum).
inline constexpr int kBandBudget = 300;
