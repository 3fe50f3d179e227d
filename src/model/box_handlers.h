#pragma once

#include "model/boxes.h"

#include <QString>

struct Session;

// Keeps the derived displays current after a box changed, whether the user
// typed or a command wrote it. These never report anything.
void on_box_changed(Session& session, Box box);

// "Spacing WL" from the spacing box and f; left alone when either is not a
// number or f is 0.
void spacing_display_update(Session& session);

// How "Spacing WL" shows a spacing in wavelengths: by the pattern "##0.000";
// a million or more in four significant digits ("4.717e+97"); nothing when
// it is not a finite number (a spacing or frequency such as 1e999).
QString spacing_wavelengths_text(double wavelengths);

// f from the frequency box, taken strictly as a number (else unset), then the spacing display.
void frequency_changed(Session& session);

// A radius above 0.2 becomes 0.2.
void radius_limit(Session& session);
