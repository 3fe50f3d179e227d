#pragma once

#include "analysis/wire_gauge.h"
#include "design/quad_design.h"

#include <QString>
#include <QStringList>
#include <complex>
#include <optional>

// The model the sheet is drawn up for, as the boxes hold it.
struct SheetModel {
    QuadDesign design;
    // From the latest solver run, when the result boxes hold one of this model.
    std::optional<std::complex<double>> feed_impedance; // ohms
    // The result boxes hold figures of an earlier model (inputs were typed
    // since): they are not shown beside these lengths.
    bool feed_of_earlier_model = false;
    // Where the antenna stood in the run that gave the feed impedance: free
    // space with lossless wire unless the commands evaluated it as installed.
    Installation feed_installation;
};

// What the builder chooses besides the model.
struct SheetOptions {
    double joining_allowance = 0.10;     // m of extra wire per loop for the joint
    double spreader_overhang = 0;        // m of spreader beyond the wire
    double zq = 75;                      // ohms, quarter-wave matching section
    double cable_velocity_factor = 0.66; // of the matching section's cable
    // Shortens the loops for insulated wire (often 0.95 to 0.99). The usual
    // approximation: NEC-2 models bare wire only.
    double wire_velocity_factor = 1.00;
};

enum class CutRole { Driven, Reflector, Director, SameSize };

// One loop as it is cut and hung: lengths in metres, scaled by the wire
// velocity factor.
struct LoopCut {
    CutRole role = CutRole::Driven;
    double side = 0; // one side of the square
    double perimeter = 0;
    double wire_to_cut = 0;  // perimeter plus the joining allowance
    double spreader_arm = 0; // hub to the wire (half the diagonal) plus the overhang
};

// The feed impedance and how it matches.
struct FeedMatch {
    std::complex<double> impedance; // ohms
    double swr_50 = 0;
    double swr_75 = 0;
    // At the far end of the quarter-wave section: Zq^2 / Z (none for Z = 0).
    std::optional<std::complex<double>> through_section;
    double through_section_swr_50 = 0;
};

// The speed of light in metres per microsecond: a cable is cut to it, so a
// wavelength in metres is this over the frequency in MHz. (The model's own
// wavelength, which sets the loops' height, stays 300 / f.)
inline constexpr double kSpeedOfLight = 299.792458;

struct BuildSheet {
    double wavelength = 0; // m, 300 / f
    LoopCut driven;
    LoopCut second;
    double boom = 0;        // hub to hub, m
    double spacing_wl = 0;  // boom in wavelengths
    double feed_offset = 0; // from each top corner of the driven loop to the feed, m
    double wire_diameter_mm = 0;
    WireGauge gauge;
    std::optional<FeedMatch> feed;   // none before the first solver run
    double quarter_wave_section = 0; // physical length of the matching cable, m: VF c / 4f
};

// The sheet, or the sentences that say which inputs are unusable; nothing is
// computed from unusable inputs.
struct BuildSheetResult {
    std::optional<BuildSheet> sheet;
    QStringList problems;
};

// Where the feed is, in words.
QString feed_position_text();

BuildSheetResult compute_build_sheet(const SheetModel& model, const SheetOptions& options);
