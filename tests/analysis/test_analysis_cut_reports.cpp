// A report cut short fails the analysis with a sentence saying how much of
// it came: nec2c does the work, then the report loses its end, as when the
// solver is stopped while writing or the disk fills up.
#include "analysis/analysis_engine.h"
#include "analysis/analysis_input.h"
#include "test_support.h"

#include <QtTest>

class AnalysisCutReportsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cutReportFailsTheAnalysis_data();
    void cutReportFailsTheAnalysis();
};

void AnalysisCutReportsTest::initTestCase()
{
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
}

void AnalysisCutReportsTest::cutReportFailsTheAnalysis_data()
{
    // The shell lines that cut the report ($4) of the deck ($2) they name;
    // nec2c's pattern tables start with a "RADIATION PATTERNS" line, a blank
    // line and three lines of column heads.
    QTest::addColumn<QByteArray>("cut");
    QTest::addColumn<QString>("sentence");
    const QByteArray pattern = "case \"$2\" in pattern*) ;; *) exit 0 ;; esac\n"
                               "first=$(grep -n 'RADIATION PATTERNS' \"$4\" | sed -n '1s/:.*//p')\n"
                               "second=$(grep -n 'RADIATION PATTERNS' \"$4\" | sed -n '2s/:.*//p')\n";
    QTest::newRow("pattern cut inside the azimuth table")
        << pattern + "keep=$((first + 4 + 100))\n"
        << "The pattern report holds 100 of the 722 directions asked for.";
    QTest::newRow("pattern cut between the tables") << pattern + "keep=$((second - 1))\n"
                                                    << "The pattern report holds 361 of the 722 directions asked for.";
    QTest::newRow("pattern cut inside the vertical table")
        << pattern + "keep=$((second + 4 + 100))\n"
        << "The pattern report holds 461 of the 722 directions asked for.";
    // Each frequency's block starts with its "FREQUENCY" line.
    QTest::newRow("sweep cut after 20 of its frequencies")
        << QByteArray("case \"$2\" in sweep*) ;; *) exit 0 ;; esac\n"
                      "keep=$(($(grep -n 'FREQUENCY :' \"$4\" | sed -n '21s/:.*//p') - 1))\n")
        << "The sweep report holds 20 of the 41 frequencies asked for.";
}

void AnalysisCutReportsTest::cutReportFailsTheAnalysis()
{
    QFETCH(QByteArray, cut);
    QFETCH(QString, sentence);
    QTemporaryDir dir;
    SolverSettings solver;
    solver.program = dir.filePath("cutting-solver");
    QVERIFY(write_executable(solver.program,
                             "#!/bin/sh\n'" + real_solver().toUtf8() + "' \"$@\" || exit\n" + cut
                                 + "head -n \"$keep\" \"$4\" > \"$4.cut\" && mv \"$4.cut\" \"$4\"\n"));

    // The Pre-calc model at 14.15 MHz, with the window's default settings.
    QuadDesign model;
    model.frequency = 14.15;
    model.radius = 0.001;
    model.driven = 2.667;
    model.second = 2.816;
    model.spacing = 3.001;
    const AnalysisOutcome outcome = run_analysis(model, default_options(model.frequency), solver);
    QCOMPARE(int(outcome.state), int(AnalysisOutcome::State::Failed));
    QCOMPARE(sentence_of(outcome.failure), sentence);
    QVERIFY(outcome.result.sweep.isEmpty());
    QVERIFY(!outcome.result.design.valid);
}

QTEST_GUILESS_MAIN(AnalysisCutReportsTest)
#include "test_analysis_cut_reports.moc"
