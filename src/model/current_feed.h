#pragma once

#include <complex>
#include <optional>

struct Session;

// The feed impedance in the result boxes, when it belongs to the model that
// the input boxes hold now: nothing before the first solver run, and nothing
// once an input was typed (or Pre-calc wrote new dimensions) after it.
std::optional<std::complex<double>> current_feed(const Session& session);

// Whether the result boxes hold figures of an earlier model than the boxes'.
bool results_of_earlier_model(const Session& session);
