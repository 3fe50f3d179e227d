#pragma once

#include "evaluator/evaluation_types.h"
#include "optimize/axis_model.h"

#include <QList>

// Bands' evaluations as the numbers a model fits, four a frequency: the
// feed's resistance and reactance, the forward gain (dBi) and the power
// ratio back to front (10^(-F/B / 10), which varies smoothly through a deep
// null where the F/B in dB does not). Empty when a band was not computed.
Outputs evaluation_outputs(const QList<BandEvaluation>& bands);

// Evaluations from such numbers, at the frequencies and elevations of shape
// (evaluations of the same bands); the F/B is held below 60 dB, where a
// model's ratio reaches zero or below.
QList<BandEvaluation> evaluations_of_outputs(const Outputs& outputs, const QList<BandEvaluation>& shape);
