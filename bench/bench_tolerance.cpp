// A tolerance study's cost on this machine. Its random builds (200 of Design
// for Band's 20 m design, 3 frequencies each) through the evaluator against
// one bare nec2c run of one build's deck, several times over, the two ways
// interleaved in every round so that the machine's load falls on both
// alike; then the whole study (sensitivities, the builds and the search for
// the side tolerance). Prints the wall times, the cost per build against
// one bare run, and the study's answer.
//
//   bench_tolerance [BUILDS] [ROUNDS]     (defaults 200 and 3)
#include "bare_solver.h"
#include "evaluator/evaluation_plan.h"
#include "evaluator/evaluator.h"
#include "nec/solver_locator.h"
#include "tolerance/random_builds.h"
#include "tolerance/tolerance_engine.h"
#include "tolerance/tolerance_text.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

ToleranceInput default_study(int builds)
{
    ToleranceInput input;
    input.antenna.radius = 0.001;
    input.antenna.bands = {{14.175, {{LoopRole::Driven, 2.643, 0}, {LoopRole::Reflector, 2.835, 3.894}}}};
    input.band.points = 3;
    input.samples = builds;
    return input;
}

void fail(const char* what, const std::optional<Failure>& failure)
{
    std::fprintf(stderr, "%s failed: %s\n", what, qPrintable(sentence_of(failure)));
    std::exit(1);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int builds = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    const ToleranceInput input = default_study(builds);
    const QList<Dimension> dimensions = build_dimensions(input.antenna);
    QList<Antenna> antennas;
    for (const QList<double>& unit : unit_errors(builds, int(dimensions.size()), input.seed, input.errors.distribution))
        antennas << built(input.antenna, dimensions, unit, input.errors);
    SolverSettings solver;
    solver.timeout_ms = 120000; // a busy machine must not fail the bench
    const EvaluationOptions options = band_evaluation(input.band);

    // One build's deck as the evaluator writes it, for the bare runs.
    QTemporaryDir dir;
    const QByteArray deck = QFile::encodeName(dir.filePath("one.nec"));
    const QByteArray report = QFile::encodeName(dir.filePath("one.out"));
    QFile file(QString::fromLocal8Bit(deck));
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(job_deck(antennas.first(), {0, 0, false, false}, options, 0).join(QStringLiteral("\r\n")).toLatin1()
               + "\r\n");
    file.close();
    const QByteArray program = QFile::encodeName(find_solver_on_path());
    const int bare_runs = 20;

    double through = 0, bare = 0;
    int solver_runs = 0;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer clock;
        clock.start();
        const EvaluationOutcome outcome = evaluate(antennas, options, solver);
        through += clock.nsecsElapsed() / 1e9;
        if (outcome.state != RunState::Done)
            fail("the builds' evaluation", outcome.failure);
        solver_runs = outcome.solver_runs;
        clock.restart();
        for (int i = 0; i < bare_runs; ++i)
            bare_run(program, deck, report);
        bare += clock.nsecsElapsed() / 1e9 / bare_runs;
    }
    through /= rounds;
    bare /= rounds;
    std::printf("%d builds x %d frequencies through the evaluator: %.2f s wall (%d solver runs), target <= 15 s\n",
                builds, input.band.points, through, solver_runs);
    std::printf("one bare nec2c run of one build's deck: %.4f s\n", bare);
    std::printf("cost per build against one bare run: %.3f (target <= 0.5)\n", through / builds / bare);

    QElapsedTimer clock;
    clock.start();
    const ToleranceOutcome study = run_tolerance(input, solver);
    if (study.state != RunState::Done)
        fail("the study", study.failure);
    std::printf("whole study: %.2f s wall, %d builds in %d solver runs\n", clock.nsecsElapsed() / 1e9,
                study.result.builds, study.result.solver_runs);
    std::printf("%s\n", qPrintable(answer_sentence(study.result)));
    return 0;
}
