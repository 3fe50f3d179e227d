#pragma once

#include "evaluator/evaluation_types.h"

#include <complex>
#include <vector>

// What a port response (PortResponse) says of the antenna with series
// impedances added at its ports, without another solve. Pure arithmetic.

// The figures at the response's frequency with loads[k] in series at port k
// (0 where none; loads may be shorter than the ports) and 1 V on port
// `fed`: the port currents from (1 + Y Z) I = Y V, the far field as the
// excitations' fields weighed by the voltage each port then sees (the
// source's, less its load's drop), the gains 4 pi |E|^2 / (eta Re I) in dBi.
// Exact, by superposition, for the structure the response was solved for;
// not computed (NaN) when the loads make the system singular.
PointFigures loaded_point(const PortResponse& response, int fed, const std::vector<std::complex<double>>& loads,
                          double frequency);

// base + sum of weights[i] * (others[i] - base), entry by entry: a response
// interpolated (or extrapolated) between responses solved at nearby
// geometries.
PortResponse blended_response(const PortResponse& base, const std::vector<const PortResponse*>& others,
                              const std::vector<double>& weights);
