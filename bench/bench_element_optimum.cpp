// Checks the design of a band of three elements against brute force: every
// design of a grid over its five free variables (six values of each across
// the element space: driven half side, the reflector's and the director's
// ratios, their two distances), then grids a third as wide around the three
// best that are not neighbours, twice over. Prints the best of the brute
// force and the design's own (lowest F/B, lowest gain, highest SWR on a 75 Ω
// quarter-wave section, 3 points over 14.0-14.35 MHz), with the time and
// solver CPU each took.
//
//   bench_element_optimum [--search]
//
// The brute force takes minutes; --search runs the design alone.
#include "nest/element_space.h"
#include "nest/nest_bands.h"
#include "nest/nest_design_engine.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr int kElements = 3;

double children_cpu_seconds()
{
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

NestInput twenty_metres()
{
    NestInput input;
    input.elements = kElements;
    NestBand band = band_between(14.0, 14.35);
    band.feeds = {{BandFeed::QuarterWave, 75}};
    input.bands = {band};
    return input;
}

struct Scored {
    Point point;
    NestBandFigures figures;
};

std::vector<Scored> evaluate_points(const std::vector<Point>& points, const NestInput& input)
{
    std::vector<Scored> scored;
    SolverSettings settings;
    settings.timeout_ms = 300000;
    const EvaluationOptions options = nest_evaluation(input, {0});
    for (size_t first = 0; first < points.size(); first += 64) {
        QList<Antenna> antennas;
        for (size_t i = first; i < std::min(points.size(), first + 64); ++i) {
            Antenna a;
            a.radius = input.radius;
            a.bands = {band_at(points[i], input.bands[0].input.centre(), kElements)};
            antennas << a;
        }
        const EvaluationOutcome outcome = evaluate(antennas, options, settings);
        if (outcome.state != RunState::Done) {
            std::fprintf(stderr, "evaluation failed: %s\n", qPrintable(sentence_of(outcome.failure)));
            std::exit(1);
        }
        for (qsizetype i = 0; i < antennas.size(); ++i)
            scored.push_back(
                {points[first + size_t(i)], nest_band_figures(outcome.designs[i].bands[0], input.bands[0])});
    }
    return scored;
}

// Every combination of `count` values of each variable from low to high.
std::vector<Point> grid(const Point& low, const Point& high, int count)
{
    std::vector<Point> points(1);
    for (size_t k = 0; k < low.size(); ++k) {
        std::vector<Point> longer;
        for (const Point& p : points)
            for (int i = 0; i < count; ++i) {
                Point q = p;
                q.push_back(low[k] + (high[k] - low[k]) * i / (count - 1));
                longer.push_back(q);
            }
        points = longer;
    }
    return points;
}

bool by_score(const Scored& a, const Scored& b)
{
    return better(a.figures.score, b.figures.score);
}

void print(const char* what, const NestBandFigures& f)
{
    std::printf("%-12s lowest F/B %.2f dB, lowest gain %.2f dBi, highest SWR %.3f, violation %.3g\n", what,
                f.figures.lowest_fb, f.figures.lowest_gain, f.figures.highest_swr, f.score.violation);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool search_only = app.arguments().contains(QStringLiteral("--search"));
    const NestInput input = twenty_metres();
    if (!search_only) {
        QElapsedTimer clock;
        clock.start();
        const double cpu = children_cpu_seconds();
        const ElementSpace space = element_space(kElements, true);
        std::vector<Scored> all = evaluate_points(grid(space.low, space.high, 6), input);
        Point width(space.low.size());
        for (size_t k = 0; k < width.size(); ++k)
            width[k] = (space.high[k] - space.low[k]) / 5;
        for (int pass = 0; pass < 2; ++pass) {
            std::stable_sort(all.begin(), all.end(), by_score);
            std::vector<Point> fine;
            for (size_t c = 0; c < 3 && c < all.size(); ++c) {
                Point low(width.size()), high(width.size());
                for (size_t k = 0; k < width.size(); ++k) {
                    low[k] = std::max(space.low[k], all[c].point[k] - width[k]);
                    high[k] = std::min(space.high[k], all[c].point[k] + width[k]);
                }
                const std::vector<Point> around = grid(low, high, 3);
                fine.insert(fine.end(), around.begin(), around.end());
            }
            const std::vector<Scored> refined = evaluate_points(fine, input);
            all.insert(all.end(), refined.begin(), refined.end());
            for (double& w : width)
                w /= 3;
        }
        std::stable_sort(all.begin(), all.end(), by_score);
        std::printf("brute force: %zu designs, %.0f s, solver CPU %.0f s\n", all.size(),
                    double(clock.nsecsElapsed()) / 1e9, children_cpu_seconds() - cpu);
        print("brute force", all.front().figures);
    }
    QElapsedTimer clock;
    clock.start();
    const double cpu = children_cpu_seconds();
    const NestDesignOutcome outcome = run_nest_design(input);
    if (outcome.state != RunState::Done) {
        std::fprintf(stderr, "the design failed: %s\n", qPrintable(sentence_of(outcome.failure)));
        return 1;
    }
    std::printf("design: %d candidates, %d solver runs, %.1f s, solver CPU %.1f s\n", outcome.result.candidates,
                outcome.result.solver_runs, double(clock.nsecsElapsed()) / 1e9, children_cpu_seconds() - cpu);
    print("design", outcome.result.figures[0]);
    return 0;
}
