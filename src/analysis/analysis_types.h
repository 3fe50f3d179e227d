#pragma once

#include "analysis/bandwidth.h"
#include "analysis/elevation_figures.h"
#include "analysis/pattern_figures.h"
#include "design/antenna.h"
#include "design/quad_design.h"
#include "nec/report_parser.h"

#include <QList>
#include <complex>

// What to compute.
struct AnalysisOptions {
    double start = 0; // MHz
    double stop = 0;  // MHz
    int points = 41;
    double z0 = 50;      // reference impedance, ohms
    double zq = 75;      // quarter-wave section's impedance, ohms
    bool sweep = true;   // the sweep deck
    bool pattern = true; // the pattern deck at the design frequency
};

// One frequency of the sweep.
struct SweepPoint {
    double frequency = 0;     // MHz
    std::complex<double> z;   // feed impedance, ohms
    double forward_gain = 0;  // dBi
    double back_gain = 0;     // dBi
    double front_to_back = 0; // dB
    double swr = 0;           // at Z0
    double swr_matched = 0;   // at Z0 through the quarter-wave section
};

// A pattern row as a polar plot draws it.
struct PolarPoint {
    double angle = 0; // degrees clockwise from forward
    double gain = 0;  // dBi
};

struct PatternCutResult {
    QList<PatternRow> rows;  // as the solver printed them
    QList<PolarPoint> polar; // the same rows, forward at 0
    PatternFigures figures;  // none for the vertical plane over a ground
};

// The antenna at its design frequency, from the pattern run.
struct DesignPoint {
    bool valid = false;
    std::complex<double> z;
    double swr = 0;
    double swr_matched = 0;
    double forward_gain = 0;
    double back_gain = 0;
    double front_to_back = 0;
};

struct AnalysisResult {
    // The band analysed as the two-element model: its frequency, radius and
    // installation, and its two loops the main window shows (none when it
    // has no such two).
    QuadDesign model;
    // The whole antenna analysed, fed at its band `band`; the other bands'
    // driven loops terminated in 50 ohms. Of the two-element model,
    // antenna_of(model) and band 0.
    Antenna antenna;
    int band = 0;
    AnalysisOptions options;
    // Forward is away from a reflector (phi 180) or towards a director (phi 0).
    double forward_phi = 180;
    // Where the sweep and the design point read the gains: 0 (along the boom)
    // in free space, the take-off angle at the design frequency over a ground.
    double elevation = 0;

    QList<SweepPoint> sweep; // empty unless the sweep ran
    Band swr_band;           // SWR below 2 at Z0
    Band matched_band;       // the same through the quarter-wave section
    Band fb_band;            // F/B at or above 20 dB

    DesignPoint design; // set when the pattern ran
    // Phi 0 to 360 at the elevation above: theta 90 in free space.
    PatternCutResult azimuth;
    // Phi 0, theta -180 to 180 in free space. Over a ground only its upper
    // half, theta -90 to 90, whose polar angles run along it from the forward
    // horizon (0) through straight up (90) to the back horizon (180).
    PatternCutResult vertical;
    ElevationFigures takeoff; // over a ground, when the pattern ran
};

inline constexpr double kSwrLimit = 2;          // the 2:1 bandwidth
inline constexpr double kFrontToBackLimit = 20; // dB
