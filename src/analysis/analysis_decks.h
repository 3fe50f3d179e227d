#pragma once

#include "analysis/analysis_types.h"

#include <QStringList>

// The sweep deck: the options' frequencies on one frequency card, and the two
// directions along the boom at each of them.
QStringList sweep_deck(const QuadDesign& model, const AnalysisOptions& options);

// The pattern deck at the design frequency: the azimuth cut and the whole
// vertical plane through the boom.
QStringList pattern_deck(const QuadDesign& model);

// The forward direction's phi: away from a second loop that is at least as
// large as the driven one (a reflector), towards a smaller one (a director).
double forward_phi(const QuadDesign& model);
