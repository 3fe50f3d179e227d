#pragma once

#include "design/quad_design.h"
#include "nec/report_parser.h"

#include <QStringList>
#include <optional>

// Over a ground the gain along the horizon is close to nothing: the antenna
// is judged where its main lobe points, at the take-off angle. These are the
// pieces every part of the program takes it with: the analysis, the
// commands "as installed" and the band design.

// A direction's elevation above the horizon (degrees) when a row of the
// upper vertical plane (phi 0, theta -90 to 90) lies on the side of
// forward_phi (0 or 180); nothing on the other side. Straight up is on both.
std::optional<double> elevation_towards(const PatternRow& row, double forward_phi);

// The forward direction's phi: away from a second loop that is at least as
// large as the driven one (a reflector), towards a smaller one (a director).
double forward_phi(const QuadDesign& design);

// The deck that finds the take-off angle: the design at its own frequency,
// with the upper vertical plane through the boom in 1 degree steps.
QStringList takeoff_deck(const QuadDesign& design);

// The elevation of the highest gain on the forward side of the upper
// vertical plane above the horizon (the lowest such elevation on a tie): the
// take-off angle. The horizon itself is never taken.
// Nothing when the rows hold no finite gain on that side.
std::optional<double> takeoff_angle(const QList<PatternRow>& vertical, double forward_phi);

// The same, out of takeoff_deck's report: its first pattern table.
std::optional<double> takeoff_from_report(const QList<FrequencyBlock>& report, double forward_phi);

// Whether a pattern row is the direction at phi and at that elevation (its
// theta, 90 - elevation, to the report's two decimals).
bool is_row_at(const PatternRow& row, double elevation, double phi);

// The row of a table at that elevation and phi; null when it holds none.
const PatternRow* boom_row(const QList<PatternRow>& table, double elevation, double phi);

// Whether a report's frequency is the one asked for (the reports print five
// significant digits).
bool same_frequency(double printed, double asked);
