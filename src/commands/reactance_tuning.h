#pragma once

struct Session;

// Tunes the driven loop's half side l until the feed reactance is bracketed
// around zero. Reads the four input boxes and evaluates; then, with the step
// factor vv starting at 1.1, passes until vv is at or below vv_res (ten at
// 1.0001). Each pass square-roots vv; a reactance above zero is walked
// below it (decrease_l), then one below zero above it (increase_l), so a
// pass that starts with a reactance other than zero ends with it above zero.
// A reactance whose crossing of zero does not shrink with the step (it leaps
// across zero rather than passing through it) stops the command with a
// sentence that says the tuning did not converge, and why.
void opt_x(Session& session);

// Shortens l by the step factor while the reactance is not below zero; each
// step reads the second loop and the spacing from their boxes, shows l in
// its box and evaluates. Too many steps stop the command with a sentence.
void decrease_l(Session& session);

// The same, lengthening l while the reactance is not above zero.
void increase_l(Session& session);
