// The design of several bands on one spider, on this machine: its wall time,
// solver runs and candidates, and per band the figures before (each band
// designed alone, then mounted together) and after.
//
//   bench_nest_design [CASE] [UNUSED] [ALONE STEPS]
//     CASE:   five (20/17/15/12/10 m, two elements; the default) or
//             three (20/15/10 m, three elements)
//     UNUSED: terminated (50 ohms; the default), open or shorted
//     ALONE STEPS: the design's budgets (default: its own)
#include "design/antenna_precalc.h"
#include "nest/nest_bands.h"
#include "nest/nest_design_engine.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

NestInput bench_case(const char* name, const char* unused)
{
    const bool three = std::strcmp(name, "three") == 0;
    NestInput input;
    input.elements = three ? 3 : 2;
    for (double f : nest_presets()[three ? 0 : 1].frequencies) {
        NestBand band = *band_around(f);
        band.feeds = {{BandFeed::Direct, 50}, {BandFeed::QuarterWave, 75}, {BandFeed::QuarterWave, 93}};
        input.bands << band;
    }
    if (std::strcmp(unused, "open") == 0)
        input.unused.kind = UnusedFeed::Open;
    else if (std::strcmp(unused, "shorted") == 0)
        input.unused.kind = UnusedFeed::Shorted;
    return input;
}

QString feed_words(const FeedChoice& feed)
{
    return feed.feed == BandFeed::Direct ? QStringLiteral("direct") : QStringLiteral("qw %1").arg(feed.zq);
}

void print_band(const char* when, const NestBandFigures& f)
{
    std::printf("  %-7s F/B %6.2f dB  gain %5.2f dBi  SWR %5.2f  (%s)\n", when, f.figures.lowest_fb,
                f.figures.lowest_gain, f.figures.highest_swr, qPrintable(feed_words(f.feed)));
}

// Each band's worst F/B over its points with its reflector's half side
// scaled by k, the other loops as in the antenna.
QList<double> worst_fb(const NestResult& r, const Antenna& antenna, const QList<std::pair<int, double>>& asked,
                       const SolverSettings& solver)
{
    QList<Antenna> designs;
    EvaluationOptions options = nest_evaluation(r.input, r.elevations);
    for (const auto& [band, k] : asked) {
        Antenna a = antenna;
        a.bands[band].loops[0].half_side *= k;
        designs << a;
        options.sole_band << band;
    }
    const EvaluationOutcome outcome = evaluate(designs, options, solver);
    QList<double> fb;
    for (int d = 0; d < int(designs.size()); ++d) {
        const int b = options.sole_band[d];
        const BandFigures f = band_figures(outcome.designs.value(d).bands.value(b), r.input.bands[b].input);
        fb << (f.computed ? f.lowest_fb : -1e9);
    }
    return fb;
}

// Each band's best worst-point F/B when only its reflector is re-tuned in
// the antenna, the others as they stand, the SWR left aside: the solver's
// own figure, by a scan of the reflector from 0.93 to 1.07 of its size in
// steps of 0.25 %, then a golden-section search around the best. The
// figure the design of all the bands must beat on every band.
QList<double> reflector_only(const NestResult& r, const Antenna& antenna, const SolverSettings& solver)
{
    const int bands = int(antenna.bands.size());
    QList<std::pair<int, double>> scan;
    for (int b = 0; b < bands; ++b)
        for (int i = 0; i < 57; ++i)
            scan << std::make_pair(b, 0.93 + 0.0025 * i);
    const QList<double> fb = worst_fb(r, antenna, scan, solver);
    QList<double> best(bands, -1e9), low(bands), high(bands);
    for (int i = 0; i < int(scan.size()); ++i) {
        const int b = scan[i].first;
        if (fb[i] > best[b]) {
            best[b] = fb[i];
            low[b] = scan[i].second - 0.0025;
            high[b] = scan[i].second + 0.0025;
        }
    }
    // Golden sections, every band's at once.
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int round = 0; round < 12; ++round) {
        QList<std::pair<int, double>> asked;
        for (int b = 0; b < bands; ++b) {
            asked << std::make_pair(b, high[b] - g * (high[b] - low[b]));
            asked << std::make_pair(b, low[b] + g * (high[b] - low[b]));
        }
        const QList<double> two = worst_fb(r, antenna, asked, solver);
        for (int b = 0; b < bands; ++b) {
            best[b] = std::max({best[b], two[2 * b], two[2 * b + 1]});
            if (two[2 * b] > two[2 * b + 1])
                high[b] = asked[2 * b + 1].second;
            else
                low[b] = asked[2 * b].second;
        }
    }
    return best;
}

// Every band's Pre-calc loops mounted as the design's spreaders mount the
// bands' own designs (the design's yardstick, computed again here).
Antenna precalc_mount(const NestResult& r)
{
    Antenna a = r.before;
    for (int b = 0; b < int(a.bands.size()); ++b)
        a.bands[b] = precalc_antenna(r.input.bands[b].input.centre(), r.input.radius, r.input.elements).bands[0];
    return a;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    NestInput input = bench_case(argc > 1 ? argv[1] : "five", argc > 2 ? argv[2] : "terminated");
    if (argc > 4) {
        input.alone_budget = std::atoi(argv[3]);
        input.steps = std::atoi(argv[4]);
    }
    SolverSettings solver;
    solver.timeout_ms = 300000;
    QElapsedTimer clock;
    clock.start();
    const NestDesignOutcome outcome = run_nest_design(input, solver, [&clock](const NestProgress& p) {
        std::fprintf(stderr, "%6.1f s  %s, %d candidates\n", clock.elapsed() / 1000.0, qPrintable(p.step),
                     p.candidates);
    });
    const double seconds = clock.elapsed() / 1000.0;
    if (outcome.state != RunState::Done) {
        std::fprintf(stderr, "failed: %s\n", qPrintable(sentence_of(outcome.failure)));
        return 1;
    }
    const NestResult& r = outcome.result;
    std::printf("wall %.1f s, %d solver runs, %d candidates, %d steps\n", seconds, r.solver_runs, r.candidates,
                r.steps);
    QElapsedTimer references;
    references.start();
    const QList<double> own = reflector_only(r, r.before, solver);
    const QList<double> precalc = reflector_only(r, precalc_mount(r), solver);
    for (qsizetype b = 0; b < r.figures.size(); ++b) {
        std::printf("%g MHz (%g-%g)\n", r.design.bands[b].frequency, input.bands[b].input.low,
                    input.bands[b].input.high);
        print_band("alone", r.alone[b]);
        print_band("before", r.before_figures[b]);
        print_band("after", r.figures[b]);
        std::printf("  reflector alone re-tuned (SWR aside), Pre-calc loops mounted: %.2f dB (the design's model: "
                    "%.2f dB); the bands' own designs mounted: %.2f dB\n",
                    precalc[b], r.references.value(b), own[b]);
        std::printf("  after over them: %+.2f dB, %+.2f dB\n", r.figures[b].figures.lowest_fb - precalc[b],
                    r.figures[b].figures.lowest_fb - own[b]);
        for (const QuadLoop& loop : r.design.bands[b].loops)
            std::printf("    half side %.3f m at %.3f m\n", loop.half_side, loop.position);
    }
    std::printf("(the solver's reflector scans took %.1f s)\n", references.elapsed() / 1000.0);
    // What every port answered costs beside the figures alone: the design,
    // every band, each way, twice in turn.
    EvaluationOptions plain = nest_evaluation(r.input, r.elevations), ported = plain;
    ported.ports = true;
    qint64 plain_ms = 0, ported_ms = 0;
    for (int i = 0; i < 2; ++i)
        for (bool ports : {false, true}) {
            QElapsedTimer once;
            once.start();
            evaluate({r.design}, ports ? ported : plain, solver);
            (ports ? ported_ms : plain_ms) += once.elapsed();
        }
    std::printf("every port answered: %.2f s against %.2f s for the figures alone (%.2f times)\n", ported_ms / 2000.0,
                plain_ms / 2000.0, double(ported_ms) / double(std::max<qint64>(plain_ms, 1)));
    for (const LoopResonance& res : r.resonances)
        std::printf("resonance: band %d loop %d at band %d, %d half waves (%.3f)\n", res.band, res.loop, res.at_band,
                    res.half_waves, res.ratio);
    return 0;
}
