// The design of several bands on one spider, on this machine: its wall time,
// solver runs and candidates, and per band the figures before (each band
// designed alone, then mounted together) and after.
//
//   bench_nest_design [CASE] [UNUSED] [ALONE STEPS]
//     CASE:   five (20/17/15/12/10 m, two elements; the default) or
//             three (20/15/10 m, three elements)
//     UNUSED: terminated (50 ohms; the default), open or shorted
//     ALONE STEPS: the design's budgets (default: its own)
#include "nest/nest_bands.h"
#include "nest/nest_design_engine.h"

#include <QCoreApplication>
#include <QElapsedTimer>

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

// Each band's best worst-point F/B when only its reflector is re-tuned in
// the antenna of the bands' own designs mounted together (a scan of 29 sizes,
// 0.93 to 1.07 of its own): the figure a design of all the bands must beat.
QList<double> reflector_only(const NestResult& r, const SolverSettings& solver)
{
    QList<Antenna> designs;
    EvaluationOptions options = nest_evaluation(r.input, r.elevations);
    for (int b = 0; b < int(r.before.bands.size()); ++b)
        for (int i = 0; i < 29; ++i) {
            Antenna a = r.before;
            a.bands[b].loops[0].half_side *= 0.93 + 0.005 * i;
            designs << a;
            options.sole_band << b;
        }
    const EvaluationOutcome outcome = evaluate(designs, options, solver);
    QList<double> best(r.before.bands.size(), -1e9);
    for (int d = 0; d < int(designs.size()); ++d) {
        const int b = options.sole_band[d];
        const BandFigures f = band_figures(outcome.designs.value(d).bands.value(b), r.input.bands[b].input);
        if (f.computed)
            best[b] = std::max(best[b], f.lowest_fb);
    }
    return best;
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
    const QList<double> reference = reflector_only(r, solver);
    for (qsizetype b = 0; b < r.figures.size(); ++b) {
        std::printf("%g MHz (%g-%g)\n", r.design.bands[b].frequency, input.bands[b].input.low,
                    input.bands[b].input.high);
        print_band("alone", r.alone[b]);
        print_band("before", r.before_figures[b]);
        print_band("after", r.figures[b]);
        std::printf("  reflector alone re-tuned: worst F/B %.2f dB (the design's model: %.2f dB)\n", reference[b],
                    r.references.value(b));
        for (const QuadLoop& loop : r.design.bands[b].loops)
            std::printf("    half side %.3f m at %.3f m\n", loop.half_side, loop.position);
    }
    for (const LoopResonance& res : r.resonances)
        std::printf("resonance: band %d loop %d at band %d, %d half waves (%.3f)\n", res.band, res.loop, res.at_band,
                    res.half_waves, res.ratio);
    std::printf("wall %.1f s, %d solver runs, %d candidates, %d steps\n", seconds, r.solver_runs, r.candidates,
                r.steps);
    return 0;
}
