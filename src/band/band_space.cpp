#include "band/band_space.h"

#include "base/number_forms.h"
#include "design/precalc.h"

namespace {

constexpr double kDirectorRatio = 0.95;

double millimetres(double metres)
{
    return pattern_rounded(metres, u"###.000");
}

double wavelength(const BandInput& input)
{
    return 300 / input.centre();
}

} // namespace

BandSpace band_space(const BandInput& input)
{
    if (input.director)
        return {{0.115, 0.85, 0.08}, {0.140, 0.99, 0.25}};
    return {{0.115, 1.00, 0.08}, {0.140, 1.15, 0.25}};
}

QuadDesign design_at(const Point& point, const BandInput& input)
{
    const double lambda = wavelength(input);
    QuadDesign d;
    d.frequency = input.centre();
    d.radius = input.radius;
    d.driven = millimetres(point[0] * lambda);
    d.second = millimetres(point[1] * point[0] * lambda);
    d.spacing = millimetres(point[2] * lambda);
    d.installation = input.installation;
    return d;
}

Point point_of(const QuadDesign& design, const BandInput& input)
{
    const double lambda = wavelength(input);
    return {design.driven / lambda, design.second / design.driven, design.spacing / lambda};
}

QuadDesign band_start(const BandInput& input)
{
    QuadDesign d = precalc_design(input.centre(), input.radius);
    d.installation = input.installation;
    if (input.director)
        d.second = millimetres(kDirectorRatio * d.driven);
    return d;
}

bool may_stand_for(const QuadDesign& model, const BandInput& input)
{
    return model.second_is_reflector() != input.director && model.frequency >= input.low
        && model.frequency <= input.high;
}

SearchOptions band_search_options(const BandInput& input, int budget, const std::optional<QuadDesign>& before)
{
    const BandSpace space = band_space(input);
    SearchOptions options;
    options.low = space.low;
    options.high = space.high;
    options.seeds = {point_of(band_start(input), input)};
    if (before && before->driven > 0 && before->second > 0 && before->spacing > 0 && may_stand_for(*before, input))
        options.seeds.push_back(point_of(*before, input));
    // A coarser grid leaves more of the budget to the simplexes, and a restart
    // as wide as the first step walks on along the ridge of the max-min
    // (the lowest F/B over the band) where a narrower one stalls: measured
    // against brute force with bench_band_optimum.
    options.grid = 4;
    options.local_searches = 3;
    options.step = 0.1;
    options.restart_step = 0.1;
    options.tolerance = 2e-3;
    options.budget = budget;
    return options;
}
