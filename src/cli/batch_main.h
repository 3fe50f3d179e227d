#pragma once

// Whether the program was started as "halvane --batch ..." or only asked for
// its usage or version: a run without a window, decided before any
// application object exists.
bool wants_batch(int argc, char** argv);

// Runs the command line on a core application (no display needed) and
// returns the exit status: 0 done, 1 failed, 2 bad options.
int run_batch(int argc, char** argv);
