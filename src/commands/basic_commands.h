#pragma once

struct Session;

// Starting dimensions from the frequency: l = 37.74 / f, lp = 1.056 l,
// s = 1.125 l, each rounded to millimetres and shown in its box.
void pre_calc_quad(Session& session);

// One evaluation with the dimensions in the boxes.
void run_once(Session& session);
