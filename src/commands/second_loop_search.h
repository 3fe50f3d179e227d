#pragma once

#include <optional>

struct ModelState;
struct Session;

// What the second-loop search maximises.
enum class Objective {
    ReflectorFrontToBack, // fb: the second loop as reflector
    DirectorFrontToBack,  // fbd: the second loop as director
    ForwardGain,          // fgain
};

double objective_value(const ModelState& m, Objective objective);

// The largest second loop the installation holds: as installed over a
// ground, its lower side (wire included) stays a millimetre above the ground.
// Nothing when it may be of any size (free space, or not as installed).
std::optional<double> second_loop_ceiling(const Session& session);

// Walks lp by the step factor while the objective improves, turns round with
// the factor square-rooted, until the factor is below the resolution. The
// caller sets vv, dir and lp and evaluates the starting geometry first. A step
// past the ceiling stops at it; a step from it counts as no improvement, and
// a search that ends pressed against it says so in the session's notes.
void search_second_loop(Session& session, Objective objective);

// The search for each objective, as the optimising commands run it.
void opt_lp_ref(Session& session);      // front-to-back, the second loop a reflector
void opt_lp_dir(Session& session);      // front-to-back, the second loop a director
void opt_lp_ref_gain(Session& session); // forward gain, the second loop a reflector
