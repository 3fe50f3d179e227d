#pragma once

#include "design/installation.h"

#include <QString>

// The antenna as designed: the one value that the deck builder, the analysis,
// the build sheet, the command line and the model files all take. Frequency
// in MHz, lengths in metres.
struct QuadDesign {
    QuadDesign() = default;
    // The five numbers in this order, as the boxes list them; the installation
    // is free space with lossless wire unless given.
    QuadDesign(double frequency_, double radius_, double driven_, double second_, double spacing_,
               const Installation& installation_ = Installation())
        : frequency(frequency_),
          radius(radius_),
          driven(driven_),
          second(second_),
          spacing(spacing_),
          installation(installation_)
    {
    }

    double frequency = 0;      // design frequency
    double radius = 0;         // wire radius
    double driven = 0;         // half side of the driven loop
    double second = 0;         // half side of the second loop
    double spacing = 0;        // of the two loops along the boom
    Installation installation; // ground, height and wire material

    // 300 / f, as every wavelength of the program is taken.
    double wavelength() const { return 300 / frequency; }
    // The loops' centres: at the installation's height over a ground; in free
    // space half a wavelength up, which only shifts the structure.
    double height() const { return installation.over_ground() ? installation.height : 0.5 * wavelength(); }
    // A second loop at least as large as the driven one works as a reflector,
    // a smaller one as a director.
    bool second_is_reflector() const { return second >= driven; }
};

// The same five numbers but for the last digits that a box's general text
// drops; the installation is not compared.
bool same_dimensions(const QuadDesign& a, const QuadDesign& b);
// The same antenna: the same dimensions, standing in the same installation.
bool same_model(const QuadDesign& a, const QuadDesign& b);

// The design in one line, as the windows and the command line show it:
// "14.15 MHz, wire radius 0.001 m, half sides 2.667 m (driven) and 2.816 m
// (reflector), spacing 3.001 m".
QString design_summary(const QuadDesign& design);
