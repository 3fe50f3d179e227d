/*
 * Works out the cutting and assembly figures of a whole antenna. antenna_build_sheet() first
 * collects the problems of the antenna and of the choices and stops if there are any, since
 * loops_sheet() needs a first band to take the direction from and divides by each band's
 * frequency. loops_sheet() then goes once through the bands, cutting each loop and keeping the
 * boom length, the rear loop and the largest loop as it goes.
 */
#include "analysis/antenna_sheet.h"

#include "design/antenna_check.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The positions are measured from the rear end: the lowest x when the first
// band faces +x, the highest when it faces -x.
double rear_position(const Antenna& antenna, bool forward_plus_x)
{
    const double far = std::numeric_limits<double>::infinity();
    // Starts at the opposite infinity so that the first loop replaces it. With loops at 0 and 2.8
    // the rear is 0 when facing +x and 2.8 when facing -x.
    double rear = forward_plus_x ? far : -far;
    for (const AntennaBand& band : antenna.bands)
        for (const QuadLoop& loop : band.loops)
            rear = forward_plus_x ? std::min(rear, loop.position) : std::max(rear, loop.position);
    return rear;
}

AntennaLoopCut antenna_loop_cut(const Antenna& antenna, int band, int loop, const SheetOptions& options)
{
    const QuadLoop& quad = antenna.bands[band].loops[loop];
    const LoopCut cut = loop_cut(CutRole::SameSize, quad.half_side, options);
    AntennaLoopCut listed;
    listed.band = band;
    listed.frequency = antenna.bands[band].frequency;
    listed.name = loop_name(antenna.bands[band], loop);
    listed.side = cut.side;
    listed.perimeter = cut.perimeter;
    listed.wire_to_cut = cut.wire_to_cut;
    return listed;
}

AntennaSheet loops_sheet(const Antenna& antenna, const SheetOptions& options)
{
    AntennaSheet sheet;
    const bool forward_plus_x = forward_phi(antenna.bands.front()) == 0;
    const double rear = rear_position(antenna, forward_plus_x);
    double largest = -1;
    for (int b = 0; b < int(antenna.bands.size()); ++b) {
        const AntennaBand& band = antenna.bands[b];
        for (int l = 0; l < int(band.loops.size()); ++l) {
            AntennaLoopCut cut = antenna_loop_cut(antenna, b, l, options);
            cut.position = std::fabs(band.loops[l].position - rear);
            // rear is a copy of one of the loop positions, so the difference is exactly 0 for that
            // loop and needs no tolerance. Where several loops share the rear end, the first in
            // band order is named.
            if (cut.position == 0 && sheet.rear_loop.isEmpty())
                sheet.rear_loop = loop_words(antenna, b, l);
            sheet.boom = std::max(sheet.boom, cut.position);
            // Strictly greater, so of equally large loops the first is named; the initial -1 lets
            // the first loop in.
            if (band.loops[l].half_side > largest) {
                largest = band.loops[l].half_side;
                sheet.spreader_arm = loop_cut(CutRole::SameSize, largest, options).spreader_arm;
                sheet.largest_loop = loop_words(antenna, b, l);
            }
            sheet.loops << cut;
        }
        const int driven = band.driven();
        // The feed point is half the cut side away from each corner. The section is a quarter wave
        // shortened by the cable's velocity factor: about 5.28 m at 14.2 MHz, times 0.66 gives
        // about 3.48 m.
        const double driven_side = loop_cut(CutRole::Driven, band.loops[driven].half_side, options).side;
        sheet.feeds << SheetBandFeed{band.frequency, driven_side / 2,
                                     options.cable_velocity_factor * kSpeedOfLight / band.frequency / 4};
    }
    return sheet;
}

} // namespace

BuildSheetResult antenna_build_sheet(const Antenna& antenna, const SheetOptions& options)
{
    BuildSheetResult result;
    for (const Problem& problem : antenna_problems(antenna))
        result.problems << problem.sentence;
    result.problems += sheet_option_problems(options);
    if (!result.problems.isEmpty())
        return result;
    BuildSheet sheet;
    // From a radius in metres to a diameter in millimetres: 0.001 becomes 2.
    sheet.wire_diameter_mm = 2 * antenna.radius * 1000;
    sheet.gauge = nearest_awg(sheet.wire_diameter_mm);
    sheet.antenna = loops_sheet(antenna, options);
    result.sheet = sheet;
    return result;
}
