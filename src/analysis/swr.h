#pragma once

#include <complex>

// Standing-wave ratio of a load on a line of real characteristic impedance z0
// (ohms, above 0): with |G| = |zl - z0| / |zl + z0|, SWR = (1 + |G|) / (1 - |G|).
// Infinite when the load takes no power (|G| at or above 1: a short, an open,
// a pure reactance, a negative resistance); NaN when z0 is not above 0 or an
// input is not finite.
double swr(std::complex<double> zl, double z0);

// |G| of the same load on the same line.
double reflection_magnitude(std::complex<double> zl, double z0);
