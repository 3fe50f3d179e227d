// Measures the analysis against the bare solver, in one run, interleaved:
//  1. one sweep of N points through the program (the engine, sweep deck only)
//     against N bare single-frequency runs of the same frequencies;
//  2. the program's whole analysis (sweep and pattern decks, run at once)
//     against bare runs of its own two decks, also run at once (and, for
//     comparison, one after the other).
// Bare runs are posix_spawn and waitpid of the same solver. Prints the
// ratios and this process's own CPU time per analysis.
//
//   bench_analysis [N] [ROUNDS]     (defaults 41 and 10)
#include "analysis/analysis_decks.h"
#include "analysis/analysis_engine.h"
#include "bare_solver.h"
#include "base/text_file.h"
#include "nec/deck_builder.h"
#include "nec/solver_locator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void write(const QString& path, const QStringList& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(crlf_lines(lines)) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

AnalysisOutcome analyse(const QuadDesign& model, const AnalysisOptions& options, const QString& solver)
{
    SolverSettings s;
    s.program = solver;
    AnalysisOutcome outcome = run_analysis(model, options, s);
    if (outcome.state != AnalysisOutcome::State::Done) {
        std::fprintf(stderr, "analysis failed: %s\n", qPrintable(sentence_of(outcome.failure)));
        std::exit(1);
    }
    return outcome;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 41;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 10;
    const QString solver = find_solver_on_path();
    if (solver.isEmpty() || n < 2 || rounds < 1) {
        std::fprintf(stderr, "usage: bench_analysis [N >= 2] [ROUNDS >= 1], with nec2++ or nec2c on PATH\n");
        return 1;
    }
    const QByteArray program = solver.toLocal8Bit();

    // The Pre-calc model at 14.15 MHz, swept over +- 2.5 %.
    QuadDesign model;
    model.frequency = 14.15;
    model.radius = 0.001;
    model.driven = 2.667;
    model.second = 2.816;
    model.spacing = 3.001;
    AnalysisOptions sweep_only = default_options(model.frequency);
    sweep_only.points = n;
    sweep_only.pattern = false;
    AnalysisOptions whole = default_options(model.frequency);
    whole.points = n;

    // The bare runs' decks: the N single-frequency decks of the sweep's
    // frequencies, and the analysis's own two decks.
    QTemporaryDir bare;
    const FrequencySteps steps = linear_steps(sweep_only.start, sweep_only.stop, n);
    for (int i = 0; i < n; ++i)
        write(bare.filePath(QStringLiteral("single%1.nec").arg(i)),
              build_deck(model, single_frequency(steps.start + i * steps.step)));
    write(bare.filePath("sweep.nec"), sweep_deck(model, whole));
    write(bare.filePath("pattern.nec"), pattern_deck(model));
    const QByteArray folder = bare.path().toLocal8Bit() + '/';

    analyse(model, whole, solver); // warm-up

    QElapsedTimer clock;
    qint64 sweep_ns = 0, singles_ns = 0;
    for (int r = 0; r < rounds; ++r) {
        clock.start();
        analyse(model, sweep_only, solver);
        sweep_ns += clock.nsecsElapsed();

        clock.start();
        for (int i = 0; i < n; ++i)
            wait_for(spawn_solver(program, folder + "single" + QByteArray::number(i) + ".nec", folder + "single.out"));
        singles_ns += clock.nsecsElapsed();
    }

    qint64 analysis_ns = 0, together_ns = 0, in_turn_ns = 0;
    double analysis_cpu = 0;
    for (int r = 0; r < rounds; ++r) {
        const double cpu = own_cpu_seconds();
        clock.start();
        analyse(model, whole, solver);
        analysis_ns += clock.nsecsElapsed();
        analysis_cpu += own_cpu_seconds() - cpu;

        clock.start();
        const pid_t a = spawn_solver(program, folder + "sweep.nec", folder + "sweep.out");
        const pid_t b = spawn_solver(program, folder + "pattern.nec", folder + "pattern.out");
        wait_for(a);
        wait_for(b);
        together_ns += clock.nsecsElapsed();

        clock.start();
        wait_for(spawn_solver(program, folder + "sweep.nec", folder + "sweep.out"));
        wait_for(spawn_solver(program, folder + "pattern.nec", folder + "pattern.out"));
        in_turn_ns += clock.nsecsElapsed();
    }

    std::printf("solver: %s; %d points, %d rounds\n", qPrintable(solver), n, rounds);
    std::printf("sweep through the program: %.1f ms; %d bare single runs: %.1f ms; ratio %.3f (target <= 0.35)\n",
                sweep_ns / 1e6 / rounds, n, singles_ns / 1e6 / rounds, double(sweep_ns) / double(singles_ns));
    std::printf("whole analysis: %.1f ms; its two decks bare, at once: %.1f ms; ratio %.3f (target <= 1.15)\n",
                analysis_ns / 1e6 / rounds, together_ns / 1e6 / rounds, double(analysis_ns) / double(together_ns));
    std::printf("its two decks bare, one after the other: %.1f ms; ratio %.3f\n", in_turn_ns / 1e6 / rounds,
                double(analysis_ns) / double(in_turn_ns));
    std::printf("own CPU per analysis: %.2f ms\n", analysis_cpu * 1e3 / rounds);
    return 0;
}
