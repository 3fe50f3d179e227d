// Checks the design for a band against brute force: every design of a grid
// over the three free lengths (driven 0.001 wavelength apart, the second's
// ratio to it 0.01 apart, spacing 0.01 wavelength apart, over the search's
// whole box), then a grid five times finer around the three best points that
// are not neighbours. Prints the best design of each and the search's own,
// with their scores (the goal's lowest value and how far the limits are
// broken), and the solver runs and CPU time each took.
//
//   bench_band_optimum [CASE] [--search]   (fb, gain, 10m or director; default fb)
//
// The brute force takes minutes (up to ten on two cores); --search runs the
// search alone, to be set against a brute force printed before.
#include "band/band_design_engine.h"
#include "band_cases.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sys/resource.h>

namespace {

double children_cpu_seconds()
{
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct Scored {
    Point point;
    QuadDesign design;
    BandFigures figures;
    Score score;
};

// Every point, through the evaluator, 64 designs at a time in runs as the
// design makes them.
std::vector<Scored> evaluate(const std::vector<Point>& points, const BandInput& input)
{
    std::vector<Scored> scored;
    SolverSettings settings;
    settings.timeout_ms = 120000; // a busy machine must not fail the check
    for (size_t first = 0; first < points.size(); first += 64) {
        QList<QuadDesign> designs;
        QList<Antenna> antennas;
        for (size_t i = first; i < std::min(points.size(), first + 64); ++i) {
            designs << design_at(points[i], input);
            antennas << antenna_of(designs.back());
        }
        const EvaluationOutcome outcome = evaluate(antennas, band_evaluation(input), settings);
        if (outcome.state != EvaluationOutcome::State::Done) {
            std::fprintf(stderr, "evaluation failed: %s\n", qPrintable(sentence_of(outcome.failure)));
            std::exit(1);
        }
        for (qsizetype i = 0; i < designs.size(); ++i) {
            const BandFigures figures = band_figures(outcome.designs[i].bands[0], input);
            scored.push_back({points[first + size_t(i)], designs[i], figures, band_score(figures, input)});
        }
    }
    return scored;
}

// Values from low to high, step apart (the last within half a step of high).
std::vector<double> steps(double low, double high, double step)
{
    std::vector<double> values;
    for (int i = 0; low + i * step <= high + step / 2; ++i)
        values.push_back(low + i * step);
    return values;
}

std::vector<Point> grid(const Point& low, const Point& high, const Point& step)
{
    std::vector<Point> points;
    for (double a : steps(low[0], high[0], step[0]))
        for (double b : steps(low[1], high[1], step[1]))
            for (double c : steps(low[2], high[2], step[2]))
                points.push_back({a, b, c});
    return points;
}

void print(const char* what, const Scored& s, const BandInput& input)
{
    std::printf("%-12s driven %.3f m, second %.3f m, spacing %.3f m: %s %.2f, lowest F/B %.2f dB, lowest gain "
                "%.2f dBi, highest SWR %.3f, violation %.3g\n",
                what, s.design.driven, s.design.second, s.design.spacing, goal_name(input), s.score.value,
                s.figures.lowest_fb, s.figures.lowest_gain, s.figures.highest_swr, s.score.violation);
}

// The design as the program makes it, set against the brute force's best when there is one.
int run_search(const BandInput& input, const Scored* brute)
{
    QElapsedTimer clock;
    clock.start();
    const double cpu = children_cpu_seconds();
    const BandDesignOutcome outcome = run_band_design(input);
    if (outcome.state != BandDesignOutcome::State::Done) {
        std::fprintf(stderr, "the design failed: %s\n", qPrintable(sentence_of(outcome.failure)));
        return 1;
    }
    const BandDesignResult& r = outcome.result;
    std::printf("search: %d candidates, %d solver runs, %.1f s, solver CPU %.1f s\n", r.candidates, r.solver_runs,
                double(clock.nsecsElapsed()) / 1e9, children_cpu_seconds() - cpu);
    print("search", Scored{Point(), r.design, r.figures, band_score(r.figures, input)}, input);
    if (!brute)
        return 0;
    const Score found = band_score(r.figures, input);
    std::printf("search minus brute force: %+.2f dB%s\n", found.value - brute->score.value,
                found.violation > 0 || brute->score.violation > 0 ? " (a limit is broken: compare violations)" : "");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool search_only = args.removeAll(QStringLiteral("--search")) > 0;
    const QString name = args.isEmpty() ? QStringLiteral("fb") : args.first();
    const BandInput input = band_case(name);
    if (search_only)
        return run_search(input, nullptr);
    const BandSpace space = band_space(input);
    const Point coarse{0.001, 0.01, 0.01};
    std::printf("case %s: %.3f to %.3f MHz, %s\n", qPrintable(name), input.low, input.high,
                input.director ? "director" : "reflector");

    QElapsedTimer clock;
    clock.start();
    double cpu = children_cpu_seconds();
    std::vector<Scored> all = evaluate(grid(space.low, space.high, coarse), input);
    const size_t coarse_count = all.size();
    std::vector<size_t> order(all.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return better(all[a].score, all[b].score); });
    std::vector<Point> centres;
    for (size_t i : order) {
        const Point& p = all[i].point;
        const bool neighbour = std::any_of(centres.begin(), centres.end(), [&](const Point& c) {
            for (int k = 0; k < 3; ++k)
                if (std::fabs(p[k] - c[k]) > coarse[k] * 1.5)
                    return false;
            return true;
        });
        if (!neighbour)
            centres.push_back(p);
        if (centres.size() == 3)
            break;
    }
    std::vector<Point> fine;
    for (const Point& c : centres) {
        Point low(3), high(3), step(3);
        for (int k = 0; k < 3; ++k) {
            low[k] = std::max(space.low[k], c[k] - coarse[k]);
            high[k] = std::min(space.high[k], c[k] + coarse[k]);
            step[k] = coarse[k] / 5;
        }
        const std::vector<Point> around = grid(low, high, step);
        fine.insert(fine.end(), around.begin(), around.end());
    }
    const std::vector<Scored> refined = evaluate(fine, input);
    all.insert(all.end(), refined.begin(), refined.end());
    const auto best = std::min_element(all.begin(), all.end(),
                                       [](const Scored& a, const Scored& b) { return better(a.score, b.score); });
    std::printf("brute force: %zu + %zu designs, %.0f s, solver CPU %.0f s\n", coarse_count, refined.size(),
                double(clock.nsecsElapsed()) / 1e9, children_cpu_seconds() - cpu);
    print("brute force", *best, input);

    return run_search(input, &*best);
}
