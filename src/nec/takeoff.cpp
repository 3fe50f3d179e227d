#include "nec/takeoff.h"

#include "nec/deck_builder.h"

#include <cmath>

namespace {

constexpr double kPrinted = 0.005; // the reports print angles to two decimals

} // namespace

std::optional<double> elevation_towards(const PatternRow& row, double forward_phi)
{
    if (row.phi != 0 && row.phi != 180)
        return std::nullopt;
    // Theta below 0 at phi 0 points to phi 180.
    const bool towards_180 = row.phi == 180 ? row.theta >= 0 : row.theta <= 0;
    const bool towards_0 = row.phi == 180 ? row.theta <= 0 : row.theta >= 0;
    if (std::fabs(row.theta) > 90 || (forward_phi == 180 ? !towards_180 : !towards_0))
        return std::nullopt;
    return 90 - std::fabs(row.theta);
}

double forward_phi(const QuadDesign& design)
{
    return design.second_is_reflector() ? 180 : 0;
}

QStringList takeoff_deck(const QuadDesign& design)
{
    DeckOptions options;
    options.frequencies.start = design.frequency;
    options.cuts = {upper_vertical_plane_cut()};
    return build_deck(design, options);
}

std::optional<double> takeoff_angle(const QList<PatternRow>& vertical, double forward_phi)
{
    std::optional<double> best_elevation;
    double best_gain = 0;
    for (const PatternRow& row : vertical) {
        const std::optional<double> elevation = elevation_towards(row, forward_phi);
        // Not the exact horizon: over a real ground the direct and the
        // reflected wave cancel there, and where the solver's reflection
        // coefficient has no limit (a ground of er 1, sigma 0: 0 / 0) it
        // prints a gain with the reflection added in full, 6 dB too high.
        if (!elevation || *elevation < kPrinted || !std::isfinite(row.gain))
            continue;
        if (!best_elevation || row.gain > best_gain || (row.gain == best_gain && *elevation < *best_elevation)) {
            best_elevation = elevation;
            best_gain = row.gain;
        }
    }
    return best_elevation;
}

std::optional<double> takeoff_from_report(const QList<FrequencyBlock>& report, double forward_phi)
{
    if (report.isEmpty() || report.first().tables.isEmpty())
        return std::nullopt;
    return takeoff_angle(report.first().tables.first(), forward_phi);
}

bool is_row_at(const PatternRow& row, double elevation, double phi)
{
    return std::fabs(row.theta - (90 - elevation)) < kPrinted && row.phi == phi;
}

const PatternRow* boom_row(const QList<PatternRow>& table, double elevation, double phi)
{
    for (const PatternRow& row : table)
        if (is_row_at(row, elevation, phi))
            return &row;
    return nullptr;
}

bool same_frequency(double printed, double asked)
{
    return std::fabs(printed - asked) <= 1e-4 * std::fabs(asked);
}
