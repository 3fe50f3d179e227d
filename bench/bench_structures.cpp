// K candidate designs of the default band (7 points each) as one solver run
// of K structures against K runs of one structure each, one run at a time,
// the two ways interleaved in every round so that the machine's load falls
// on both alike. Prints the wall time of each and their ratio.
//
//   bench_structures [K] [ROUNDS]     (defaults 16 and 3)
#include "band/band_figures.h"
#include "band/band_space.h"
#include "evaluator/evaluation_plan.h"
#include "nec/solver_batch.h"
#include "nec/structure_deck.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

double timed_batch(const QList<BatchDeck>& decks)
{
    SolverSettings settings;
    settings.timeout_ms = 120000; // a busy machine must not fail the bench
    SolverBatch batch;
    QElapsedTimer clock;
    clock.start();
    if (run_batch(batch, decks, settings, 1) != SolverBatch::State::Done) {
        std::fprintf(stderr, "solver batch failed: %s\n", qPrintable(sentence_of(batch.failure())));
        std::exit(1);
    }
    return clock.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int k = argc > 1 ? std::max(1, atoi(argv[1])) : 16;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    const BandInput input;
    const BandSpace space = band_space(input);
    QList<QuadDesign> designs;
    for (int i = 0; i < k; ++i) {
        Point p(3);
        for (size_t d = 0; d < 3; ++d)
            p[d] = space.low[d] + (space.high[d] - space.low[d]) * ((i * (d + 2) + 1) % (k + 1)) / double(k + 1);
        designs << design_at(p, input);
    }
    QList<QStringList> structures;
    for (const QuadDesign& design : designs)
        structures << job_deck(antenna_of(design), {0, 0, false}, band_evaluation(input), input.elevation);
    const QList<BatchDeck> together{{QStringLiteral("together"), structure_deck(structures)}};
    QList<BatchDeck> apart;
    for (int i = 0; i < k; ++i)
        apart << BatchDeck{QStringLiteral("single-%1").arg(i + 1), structures[i]};

    double one_run = 0, k_runs = 0;
    for (int r = 0; r < rounds; ++r) {
        one_run += timed_batch(together);
        k_runs += timed_batch(apart);
    }
    std::printf("%d structures of %d points in one run: %.3f s; %d runs of one: %.3f s; ratio %.2f (%d rounds)\n", k,
                input.points, one_run / rounds, k, k_runs / rounds, one_run / k_runs, rounds);
    return 0;
}
