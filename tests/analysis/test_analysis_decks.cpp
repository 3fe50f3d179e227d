// The analysis asks the evaluator for its runs: the decks the evaluator
// writes for it are the sweep and pattern decks, card for card, in free space
// and over a ground (where the sweep's gains and the pattern's azimuth are
// read at the take-off angle), and only the runs the options ask for.
#include "analysis/analysis_decks.h"
#include "analysis/analysis_input.h"
#include "design_testing.h"
#include "evaluator/evaluation_plan.h"

#include <QtTest>

class AnalysisDecksTest : public QObject {
    Q_OBJECT
private slots:
    void evaluatorDecksAreTheAnalysisDecks_data();
    void evaluatorDecksAreTheAnalysisDecks();
    void onlyTheRunsAskedFor_data();
    void onlyTheRunsAskedFor();
};

void AnalysisDecksTest::evaluatorDecksAreTheAnalysisDecks_data()
{
    QTest::addColumn<bool>("over_ground");
    QTest::addColumn<double>("elevation");
    QTest::newRow("free space") << false << 0.0;
    QTest::newRow("over average ground at 15 m") << true << 22.0;
}

void AnalysisDecksTest::evaluatorDecksAreTheAnalysisDecks()
{
    QFETCH(bool, over_ground);
    QFETCH(double, elevation);
    const QuadDesign model = precalc_model(over_ground ? over(Ground::Average, 15) : Installation());
    AnalysisOptions options = default_options(model.frequency);
    options.points = 17;
    const EvaluationOptions evaluation = analysis_evaluation(options);
    const Antenna antenna = antenna_of(model);
    QCOMPARE(job_deck(antenna, {0, 0, false, false}, evaluation, elevation), sweep_deck(model, options, elevation));
    QCOMPARE(job_deck(antenna, {0, 0, false, true}, evaluation, elevation), pattern_deck(model, elevation));
}

void AnalysisDecksTest::onlyTheRunsAskedFor_data()
{
    QTest::addColumn<bool>("sweep");
    QTest::addColumn<bool>("pattern");
    QTest::addColumn<QStringList>("runs");
    QTest::newRow("both") << true << true << QStringList{"sweep", "pattern"};
    QTest::newRow("the sweep alone") << true << false << QStringList{"sweep"};
    QTest::newRow("the pattern alone") << false << true << QStringList{"pattern"};
}

void AnalysisDecksTest::onlyTheRunsAskedFor()
{
    QFETCH(bool, sweep);
    QFETCH(bool, pattern);
    QFETCH(QStringList, runs);
    AnalysisOptions options = default_options(14.15);
    options.sweep = sweep;
    options.pattern = pattern;
    const QuadDesign model = precalc_model();
    const QList<DesignEvaluation> results{DesignEvaluation{{BandEvaluation()}}};
    QStringList names;
    for (const EvaluationJob& job : figure_jobs({antenna_of(model)}, results, analysis_evaluation(options)))
        names << run_name({job});
    QCOMPARE(names, runs);
}

QTEST_GUILESS_MAIN(AnalysisDecksTest)
#include "test_analysis_decks.moc"
