#pragma once

#include "analysis/wire_gauge.h"
#include "design/antenna.h"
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
    // The whole antenna being worked on. When it has several bands or more
    // than two loops the sheet lists every loop of it (AntennaSheet) instead
    // of the design's two; the two-element sheet otherwise.
    std::optional<Antenna> antenna;
};

// Whether the sheet lists the model's whole antenna.
bool lists_antenna(const SheetModel& model);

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

// One loop of an antenna of several bands or loops, as it is cut and hung:
// lengths in metres, the loop scaled by the wire velocity factor, its boom
// position not.
struct AntennaLoopCut {
    int band = 0;
    double frequency = 0; // of its band, MHz
    QString name;         // "reflector", "driven loop", "director 2"
    double side = 0;
    double perimeter = 0;
    double wire_to_cut = 0; // perimeter plus the joining allowance
    double position = 0;    // from the boom's rear end
};

// A band's feed: where on its driven loop and its matching section.
struct SheetBandFeed {
    double frequency = 0;
    double feed_offset = 0;          // from each top corner of the driven loop, m
    double quarter_wave_section = 0; // m: VF c / 4f
};

// Every loop of an antenna of several bands or more than two loops.
struct AntennaSheet {
    QList<AntennaLoopCut> loops; // band after band, in each band's order
    // Hub to the wire of the largest loop (half its diagonal) plus the
    // overhang: one length for every arm of the spider.
    double spreader_arm = 0;
    QString largest_loop; // "the reflector of the 14.175 MHz band"
    QString rear_loop;    // the loop at the boom's rear end, where positions start
    double boom = 0;      // rear loop to front loop, m
    QList<SheetBandFeed> feeds;
};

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
    // Of a model whose whole antenna is listed: its loops. The two-element
    // fields above are then empty but for the wire's.
    std::optional<AntennaSheet> antenna;
};

// The sheet, or the sentences that say which inputs are unusable; nothing is
// computed from unusable inputs.
struct BuildSheetResult {
    std::optional<BuildSheet> sheet;
    QStringList problems;
};

// The sentences that say which building choices are unusable.
QStringList sheet_option_problems(const SheetOptions& options);

// One loop cut from its half side: scaled by the wire velocity factor, the
// joining allowance added to its perimeter, the overhang to its arm.
LoopCut loop_cut(CutRole role, double half_side, const SheetOptions& options);

// Where the feed is, in words.
QString feed_position_text();

// The sheet of the model's two loops, or of its whole antenna when it lists
// it (lists_antenna): then the antenna's problems (design/antenna_check.h)
// and the choices' are the problems.
BuildSheetResult compute_build_sheet(const SheetModel& model, const SheetOptions& options);
