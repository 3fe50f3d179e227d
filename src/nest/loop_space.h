#pragma once

#include "design/antenna.h"
#include "nest/element_space.h"

// The space of a band's search with the other bands present, in wavelengths
// at the band's frequency (lambda = 300 / f). The variables, in order: every
// loop's half side on its own (reflector, driven, directors), so that a step
// of one loop leaves the others as they stand (the driven loop's size sets
// the feed's reactance and hardly the pattern, the reflector's the F/B);
// then, with free positions, each loop's distance from the one behind it.
Point loop_point(const AntennaBand& band, bool positions_free);

// The band of such a point, its loops' roles as in like; with free
// positions the driven loop stays where like has it, the others at the
// point's distances from it, otherwise every loop stays where like has it.
// Lengths rounded to the millimetre (as they are built).
AntennaBand band_of_loop_point(const Point& point, const AntennaBand& like, bool positions_free);

// The box around the band as it stands: a few per cent of each size and a
// few hundredths of a wavelength of each distance either side (times
// reach), inside the
// bounds of any element space (0.09 to 0.17 lambda a half side, 0.08 to 0.25
// lambda a distance).
ElementSpace loop_space(const AntennaBand& band, bool positions_free, double reach = 1);
