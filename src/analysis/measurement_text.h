#pragma once

#include "analysis/resonance.h"

#include <QStringList>

// The measured and the modelled resonances side by side, one line each for
// the lowest SWR on Z0 and for zero reactance: what the analysis window
// writes under its plots and the command line prints.
QStringList measurement_lines(const Resonances& measured, const Resonances& model, double z0);
