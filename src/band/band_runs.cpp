/*
 * Splits a batch of candidates into solver runs and reads each run's report back into figures. The
 * sizes from run_sizes() tell candidate_decks() how many consecutive candidates go into each deck,
 * so order alone links a structure in a report to its design. read_run() therefore needs the
 * designs of that run in the order they were written.
 */
#include "band/band_runs.h"

#include "nec/report_parser.h"
#include "nec/structure_deck.h"

#include <algorithm>

QList<int> run_sizes(int candidates, int parallel)
{
    if (candidates <= 0)
        return {};
    // Rounds up: 35 candidates need (35 + 15) / 16 = 3 runs, which the remainder rule below sizes
    // 12, 12 and 11.
    const int per_run_limit = (candidates + kMaxStructuresPerRun - 1) / kMaxStructuresPerRun;
    const int runs = std::min(candidates, std::max(parallel, per_run_limit));
    QList<int> sizes;
    for (int i = 0; i < runs; ++i)
        sizes << candidates / runs + (i < candidates % runs ? 1 : 0);
    return sizes;
}

QList<BatchDeck> candidate_decks(const QList<QuadDesign>& candidates, const QList<int>& sizes, const BandInput& input)
{
    QList<BatchDeck> decks;
    qsizetype first = 0;
    for (qsizetype r = 0; r < sizes.size(); ++r) {
        QList<QStringList> structures;
        for (qsizetype i = first; i < first + sizes[r]; ++i)
            structures << band_deck(candidates[i], input);
        first += sizes[r];
        // The work in words: "the run of 16 designs at 41 frequencies over Sommerfeld ground".
        const QString designs =
            sizes[r] == 1 ? QStringLiteral("1 design") : QString::number(sizes[r]) + QStringLiteral(" designs");
        // The last %1 and %2 stay unfilled in the description; .arg(r + 1) applies to the deck's
        // name only.
        decks.append({QStringLiteral("candidates-%1").arg(r + 1), structure_deck(structures),
                      QStringLiteral("the run of ") + designs + QStringLiteral(" at %1 %2")});
    }
    return decks;
}

QList<BandFigures> read_run(const DeckRun& run, const QList<QuadDesign>& designs, const BandInput& input,
                            const SolverService& solver, QString& problem)
{
    QList<BandFigures> figures;
    problem.clear();
    const QList<QByteArray> parts = split_structures(run.report);
    if (parts.size() != designs.size()) {
        problem = QStringLiteral("The solver's report holds %1 of the %2 designs it was given.")
                      .arg(parts.size())
                      .arg(designs.size());
    } else {
        // Stops at the first design that reports a problem; the figures gathered before it are
        // then dropped.
        for (qsizetype i = 0; i < parts.size() && problem.isEmpty(); ++i)
            figures << band_figures(parse_report(parts[i]), designs[i], input, problem);
    }
    if (problem.isEmpty())
        return figures;
    if (run.outcome.crashed || run.outcome.exit_code != 0)
        problem += QStringLiteral(" ") + solver.ended_words(run.outcome) + QStringLiteral(".");
    problem += SolverService::said(run.outcome, run.report);
    return {};
}
