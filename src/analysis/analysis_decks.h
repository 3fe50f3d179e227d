#pragma once

#include "analysis/analysis_types.h"
#include "evaluator/evaluation_types.h"
#include "nec/deck_builder.h"
#include "nec/takeoff.h" // forward_phi

#include <QStringList>
#include <optional>

// The sweep deck: the options' frequencies on one frequency card, and the two
// directions along the boom at each of them, at an elevation (over a ground
// the take-off angle at the design frequency).
QStringList sweep_deck(const QuadDesign& model, const AnalysisOptions& options, double elevation = 0);

// The pattern deck at the design frequency: the azimuth cut and the whole
// vertical plane through the boom; over a ground, the azimuth cut at the
// elevation (the take-off angle) and the plane's upper half.
QStringList pattern_deck(const QuadDesign& model, double elevation = 0);

// What the evaluator is asked for the analysis of a model: the sweep's
// frequencies and the pattern, as the options say, each report kept for the
// analysis to read with its own sentences. Its decks are the two above. Of
// an antenna of several bands, the band fed (the others' driven loops
// terminated in 50 ohms), alone evaluated.
EvaluationOptions analysis_evaluation(const AnalysisOptions& options, int band = 0);

// The sweep's frequencies of a result, for an export for other programs:
// nothing before a sweep ran, or when it ran for another design frequency.
std::optional<FrequencySteps> swept_frequencies(const AnalysisResult& result, double frequency);
// The same for a whole antenna: nothing unless the sweep ran for this antenna
// fed at this band.
std::optional<FrequencySteps> swept_frequencies(const AnalysisResult& result, const Antenna& antenna, int band);
