#pragma once

#include "design/antenna.h"
#include "design/problem.h"

#include <QList>

// Every problem of the antenna, one sentence each, in the order of the
// antenna's numbers (the wire, then band by band and loop by loop, then how
// loops meet, then the installation); none means decks can be written.
// Checked: every size finite and above 0, every position finite, exactly one
// driven loop a band, no two loops touching, and the installation's settings
// in use with the height rule of design/installation_check.h for the largest
// loop. feet: lengths in sentences in feet, as the user types them then.
QList<Problem> antenna_problems(const Antenna& antenna, bool feet = false);

// Whether two loops' wires touch or overlap: their planes and their sides
// closer than two wire radii (same position, half sides that close), or one
// loop on the other (same position, same size).
bool loops_touch(const QuadLoop& a, const QuadLoop& b, double radius);
