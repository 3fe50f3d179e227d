// The whole default design for a band: its wall time, solver runs, candidates
// and the solver's CPU time, and whether it shows what it must: on the
// default input, the lowest F/B over the band at least 2.5 dB above FB Ref
// All's 13.9 dB (that design's lowest, at 14.000 MHz), with SWR <= 2 at all 7
// points. Prints the load average before and after, since other work on the
// machine skews the times.
//
//   bench_band_design [ROUNDS] [CASE]     (defaults 3 and fb; CASE: fb, gain, 10m, director)
#include "band/band_design_engine.h"
#include "band_cases.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <sys/resource.h>

namespace {

// FB Ref All at 14.175 MHz (halvane --batch --frequency 14.175 --precalc fb-ref-all).
const QuadDesign kFbRefAll{14.175, 0.001, 2.66249558459968, 2.80956068493999, 2.995};

double children_cpu_seconds()
{
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

QByteArray load_average()
{
    QFile file("/proc/loadavg");
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("?");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
    const QString name = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("fb");
    const BandInput input = band_case(name);
    if (rounds < 1) {
        std::fprintf(stderr, "usage: bench_band_design [ROUNDS >= 1] [fb|gain|10m|director]\n");
        return 1;
    }

    std::printf("case %s, load average before: %s\n", qPrintable(name), load_average().constData());
    BandDesignOutcome last;
    for (int r = 0; r < rounds; ++r) {
        const double cpu = children_cpu_seconds();
        QElapsedTimer clock;
        clock.start();
        last = run_band_design(input, kFbRefAll);
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        if (last.state != BandDesignOutcome::State::Done) {
            std::fprintf(stderr, "the design failed: %s\n", qPrintable(sentence_of(last.failure)));
            return 1;
        }
        const BandDesignResult& result = last.result;
        std::printf("round %d: %.2f s, %d solver runs, %d candidates%s, solver CPU %.2f s\n", r + 1, seconds,
                    result.solver_runs, result.candidates, result.budget_spent ? " (budget spent)" : "",
                    children_cpu_seconds() - cpu);
    }
    std::printf("load average after: %s\n", load_average().constData());

    const BandDesignResult& result = last.result;
    const BandFigures& f = result.figures;
    std::printf("design: driven %.3f m, second %.3f m, spacing %.3f m\n", result.design.driven, result.design.second,
                result.design.spacing);
    std::printf("lowest F/B %.2f dB at %.3f MHz, lowest gain %.2f dBi at %.3f MHz, highest SWR %.3f at %.3f MHz\n",
                f.lowest_fb, f.lowest_fb_frequency, f.lowest_gain, f.lowest_gain_frequency, f.highest_swr,
                f.highest_swr_frequency);
    const BandFigures& b = result.before_figures;
    std::printf("FB Ref All at 14.175 over the same band: lowest F/B %.2f dB at %.3f MHz, highest SWR %.3f\n",
                b.lowest_fb, b.lowest_fb_frequency, b.highest_swr);
    if (name == QLatin1String("fb")) {
        const bool fb_ok = f.lowest_fb >= 13.9 + 2.5;
        const bool swr_ok = f.points.size() == 7 && f.highest_swr <= 2;
        std::printf("must show: lowest F/B >= 16.4 dB: %s; SWR <= 2 at all 7 points: %s\n", fb_ok ? "yes" : "NO",
                    swr_ok ? "yes" : "NO");
        return fb_ok && swr_ok ? 0 : 1;
    }
    return 0;
}
