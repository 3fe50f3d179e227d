#pragma once

struct Session;

// The six buttons that size the second loop. Each starts the second loop
// from the driven loop (1.2 l for a reflector, l / 1.2 for a director),
// evaluates it once and runs the search; the "All" ones tune the driven
// loop's reactance before and after.
void opt_fb(Session& session);       // "Opt F/B"
void opt_fb_dir(Session& session);   // "Opt F/B (dir)"
void opt_gain(Session& session);     // "Opt Gain"
void fb_ref_all(Session& session);   // "FB Ref All"
void gain_ref_all(Session& session); // "Gain Ref All"
void fb_dir_all(Session& session);   // "FB Dir All"
