#pragma once

#include "design/quad_design.h"

#include <QString>

struct ModelState;
struct Session;

// Sets h and wire (from the radius box), as they are set for every deck: h is
// the installation's height when the session evaluates as installed over a
// ground, else half a wavelength from f.
void set_height_and_radius(Session& session);

// The model's antenna with the session's installation, as the commands
// evaluate it when "as installed" is on.
QuadDesign installed_design(const Session& session);

// Throws CommandError with every problem of the design's installation (a
// loop that would reach the ground, a custom ground or wire that no solver
// takes), one sentence each: no deck is written for it.
void require_buildable(const QuadDesign& design);

// Throws CommandError when one of the numbers a deck or model file is made of
// (f, l, lp, s, wire, h and the loops' corner heights) is not a finite
// number, naming the value and the box it comes from: such a number would be
// written as "inf" or "nan", which no solver reads as meant.
void require_finite_deck_values(const ModelState& m);
