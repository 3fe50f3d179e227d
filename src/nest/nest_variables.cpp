/*
 * Turns an antenna into a list of variables that can be moved one by one, and a point over them
 * back into an antenna. A point holds changes from the antenna the variables were made for, so all
 * zeros means that antenna, and entry i belongs to variable i. nest_variables() sets the order and
 * the units, varied() applies a point, and variable_box() gives the range of each entry. The units
 * are taken from the antenna's dimensions, so the list is made anew when the antenna changes.
 */
#include "nest/nest_variables.h"

#include "base/number_forms.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSideLow = 0.09, kSideHigh = 0.17;         // wavelengths, a half side
constexpr double kDistanceLow = 0.04, kDistanceHigh = 0.40; // wavelengths, between neighbours
constexpr double kDrivenReach = 0.15;                       // wavelengths from the first band's driven loop

double wavelength(const AntennaBand& band)
{
    // The frequency is in MHz and the result in metres: 15 MHz gives 20 m.
    return 300 / band.frequency;
}

double millimetres(double metres)
{
    return pattern_rounded(metres, u"###.000");
}

// The loops of the band from k outwards, away from its driven loop, k first.
QList<LoopIndex> outwards(const AntennaBand& band, int b, int k)
{
    const int driven = band.driven();
    const double side = band.loops[k].position < band.loops[driven].position ? -1 : 1;
    QList<LoopIndex> loops{{b, k}}; // k first: the distance is its own
    for (int j = 0; j < int(band.loops.size()); ++j) {
        // Positive when loop j lies farther from the driven loop than k. With loops at -4, 0
        // (driven), 3 and 6 m, k at 3 m takes the one at 6 m along, while the one at -4 m gives -7
        // and stays.
        const double from = (band.loops[j].position - band.loops[k].position) * side;
        if (j != driven && j != k && from >= 0)
            loops << LoopIndex{b, j};
    }
    return loops;
}

// A band's loops in order along the boom; the one behind `k` towards the driven loop.
int inner_neighbour(const AntennaBand& band, int k)
{
    const int driven = band.driven();
    const double x = band.loops[k].position;
    const double side = x < band.loops[driven].position ? -1 : 1;
    int best = driven;
    for (int j = 0; j < int(band.loops.size()); ++j) {
        // Distance inwards from k; loops farther out give a negative one and are passed over. The
        // driven loop is the start value, so it is the answer when nothing stands between. With
        // loops at 0 (driven), 3 and 6 m, the neighbour of the one at 6 m is the one at 3 m.
        const double d = (x - band.loops[j].position) * side;
        const double best_d = (x - band.loops[best].position) * side;
        if (j != k && d > 0 && d < best_d)
            best = j;
    }
    return best;
}

void sloping(const Antenna& antenna, QList<NestVariable>& variables)
{
    for (int b = 0; b < int(antenna.bands.size()); ++b) {
        const AntennaBand& band = antenna.bands[b];
        const int driven = band.driven();
        // Every band's place, the first's too: moving it alone moves it against all the others at once.
        NestVariable place{NestVariable::Kind::Place, {}, wavelength(band), 1};
        for (int k = 0; k < int(band.loops.size()); ++k)
            place.loops << LoopIndex{b, k};
        variables << place;
        // The outer loops move along with k, so only the gap just inside k changes. The sign makes
        // a positive value widen that gap on either side of the driven loop.
        for (int k = 0; k < int(band.loops.size()); ++k)
            if (k != driven)
                variables << NestVariable{NestVariable::Kind::Distance, outwards(band, b, k), wavelength(band),
                                          band.loops[k].position < band.loops[driven].position ? -1.0 : 1.0};
    }
}

// Straight spreaders: the element planes, every band's k-th loop in the k-th.
void straight(const Antenna& antenna, QList<NestVariable>& variables)
{
    const AntennaBand& first = antenna.bands.front();
    // One unit serves all the bands, as a plane moves by the same metres for each. With
    // wavelengths of 20 and 10 m the unit is 10 m, so 0.002 moves the plane 20 mm.
    double shortest = wavelength(first);
    for (const AntennaBand& band : antenna.bands)
        shortest = std::min(shortest, wavelength(band));
    for (int k = 0; k < int(first.loops.size()); ++k) {
        if (k == first.driven())
            continue;
        NestVariable v{NestVariable::Kind::Distance,
                       {},
                       shortest,
                       first.loops[k].position < first.loops[first.driven()].position ? -1.0 : 1.0};
        // The first band decides which planes lie outwards. Its own loop k is entered first, and
        // variable_box() relies on that.
        for (const LoopIndex& l : outwards(first, 0, k))
            for (int b = 0; b < int(antenna.bands.size()); ++b)
                if (l.loop < antenna.bands[b].loops.size())
                    v.loops << LoopIndex{b, l.loop};
        variables << v;
    }
}

} // namespace

QList<NestVariable> nest_variables(const Antenna& antenna, Spreaders spreaders)
{
    QList<NestVariable> variables;
    // A size is measured in the loop's own half side, so 0.01 is 1 % whatever the band.
    for (int b = 0; b < int(antenna.bands.size()); ++b)
        for (int k = 0; k < int(antenna.bands[b].loops.size()); ++k)
            variables << NestVariable{NestVariable::Kind::Size, {{b, k}}, antenna.bands[b].loops[k].half_side, 1};
    if (antenna.bands.isEmpty())
        return variables;
    if (spreaders == Spreaders::Sloping)
        sloping(antenna, variables);
    else
        straight(antenna, variables);
    return variables;
}

// Changes add up when several variables move the same loop, and a point shorter than the list
// leaves the rest unmoved. With a unit of 20 m and sign -1, 0.01 takes a loop from -4 m to -4.2 m.
Antenna varied(const Antenna& antenna, const QList<NestVariable>& variables, const Point& x)
{
    Antenna a = antenna;
    for (int i = 0; i < int(variables.size()) && i < int(x.size()); ++i) {
        const NestVariable& v = variables[i];
        for (const LoopIndex& l : v.loops) {
            QuadLoop& loop = a.bands[l.band].loops[l.loop];
            if (v.kind == NestVariable::Kind::Size)
                loop.half_side += x[i] * v.metres;
            else
                loop.position += v.sign * x[i] * v.metres;
        }
    }
    // Rounded once, after all the changes are added, so that small ones are not lost one by one. A
    // change that rounds away can leave the antenna equal to the old one, which
    // prepare_candidate() tests for.
    for (AntennaBand& band : a.bands)
        for (QuadLoop& loop : band.loops) {
            loop.half_side = millimetres(loop.half_side);
            loop.position = millimetres(loop.position);
        }
    return a;
}

// Needs at least one band. Each range is worked out with the other variables at zero, in the
// variable's own unit and in the order of the list.
VariableBox variable_box(const Antenna& antenna, const QList<NestVariable>& variables)
{
    VariableBox box;
    const double first_driven = antenna.bands.front().loops[antenna.bands.front().driven()].position;
    for (const NestVariable& v : variables) {
        double low = 0, high = 0;
        // The first loop stands for the whole variable; for a distance it is the one whose gap
        // changes.
        const LoopIndex at = v.loops.value(0);
        const AntennaBand& band = antenna.bands[at.band];
        const QuadLoop& loop = band.loops[at.loop];
        const double lambda = wavelength(band);
        if (v.kind == NestVariable::Kind::Size) {
            // At a wavelength of 20 m the half side may run from 1.8 to 3.4 m, so a loop of 2.5 m
            // gets -0.28 to 0.36.
            low = (kSideLow * lambda - loop.half_side) / v.metres;
            high = (kSideHigh * lambda - loop.half_side) / v.metres;
        } else if (v.kind == NestVariable::Kind::Place) {
            const double here = band.loops[band.driven()].position - first_driven;
            low = (-kDrivenReach * lambda - here) / v.metres;
            high = (kDrivenReach * lambda - here) / v.metres;
        } else {
            const double distance = std::fabs(loop.position - band.loops[inner_neighbour(band, at.loop)].position);
            low = (kDistanceLow * lambda - distance) / v.metres;
            high = (kDistanceHigh * lambda - distance) / v.metres;
        }
        // Zero always stays within the range. A loop already beyond a limit may stay or come back
        // but not go farther out: a half side of 3.6 m at 20 m would give a high of about -0.056,
        // which becomes 0.
        box.low.push_back(std::min(low, 0.0));
        box.high.push_back(std::max(high, 0.0));
    }
    return box;
}
