#pragma once

struct Session;

// Tunes the driven loop's half side l until the feed reactance is bracketed
// around zero: ten passes of shortening and lengthening with a step factor
// square-rooted every pass, starting from 1.1. Ends with react above zero.
void opt_x(Session& session);

// Shortens l by the step factor while the reactance is not below zero.
void decrease_l(Session& session);

// Lengthens l by the step factor while the reactance is not above zero.
void increase_l(Session& session);
