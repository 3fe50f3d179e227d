#pragma once

#include "analysis/swr.h"

#include <complex>

// Input impedance of a lossless line section of impedance zq, a quarter
// wavelength long at f0, loaded with zl, at frequency f: its electrical
// length is (pi / 2) f / f0, and
// Zin = zq (zl + j zq tan bl) / (zq + j zl tan bl),
// evaluated with sine and cosine so that f = f0 gives zq^2 / zl.
std::complex<double> quarter_wave_input(std::complex<double> zl, double zq, double f, double f0);
