#pragma once

#include "model/boxes.h"

struct Session;

// Keeps the derived displays current after a box changed, whether the user
// typed or a command wrote it. These never report anything.
void on_box_changed(Session& session, Box box);

// "Spacing WL" from the spacing box and f; left alone when either is unusable
// or the quotient is not a finite number.
void spacing_display_update(Session& session);

// f from the frequency box, taken strictly as a number (else unset), then the spacing display.
void frequency_changed(Session& session);

// A radius above 0.2 becomes 0.2.
void radius_limit(Session& session);
