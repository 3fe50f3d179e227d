#pragma once

#include <QString>

struct ModelState;
struct Session;

// Sets h (half a wavelength, from f) and wire (from the radius box), as they
// are set for every deck.
void set_height_and_radius(Session& session);

// Throws CommandError when one of the numbers a deck or model file is made of
// (f, l, lp, s, wire, h and the loops' corner heights) is not a finite
// number, naming the value and the box it comes from: such a number would be
// written as "inf" or "nan", which no solver reads as meant.
void require_finite_deck_values(const ModelState& m);
