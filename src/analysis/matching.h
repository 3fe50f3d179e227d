#pragma once

#include <complex>

// Standing-wave ratio of a load z on a line of real impedance z0:
// (|z + z0| + |z - z0|) / (|z + z0| - |z - z0|). Written with the two
// distances rather than through the reflection coefficient so that a load of
// exactly 2 z0 gives exactly 2 and a matched load exactly 1. A load with no
// resistance (or a negative one) reflects everything: infinity. NaN in, NaN out.
double standing_wave_ratio(std::complex<double> z, double z0);

// Input impedance of a lossless line section of impedance zq, a quarter
// wavelength long at f0, loaded with zl, at frequency f: its electrical
// length is (pi / 2) f / f0, and
// Zin = zq (zl + j zq tan bl) / (zq + j zl tan bl),
// evaluated with sine and cosine so that f = f0 gives zq^2 / zl.
std::complex<double> quarter_wave_input(std::complex<double> zl, double zq, double f, double f0);
