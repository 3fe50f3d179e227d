// The command line's exchange files: the deck for other NEC-2 programs.
#include "cli_testing.h"

#include "analysis/analysis_decks.h"
#include "analysis/analysis_engine.h"
#include "analysis/analysis_input.h"
#include "analysis/touchstone.h"
#include "commands/basic_commands.h"
#include "files/export_file.h"
#include "model/design_boxes.h"
#include "nec/exchange_deck.h"

#include <QtTest>

namespace {

QuadDesign precalc_model()
{
    TestSession core;
    pre_calc_quad(core.session);
    return design_from_boxes(core.session.boxes);
}

} // namespace

class CliExchangeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void exportWritesTheDeckOfTheCommand_data();
    void exportWritesTheDeckOfTheCommand();
    void exportThatCannotBeWrittenFails();
    void touchstoneOfTheModelledSweep_data();
    void touchstoneOfTheModelledSweep();
    void touchstoneIsAnOptionOfSweepOnly();
};

void CliExchangeTest::initTestCase()
{
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
}

void CliExchangeTest::exportWritesTheDeckOfTheCommand_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("cards");
    const QuadDesign model = precalc_model();
    QTest::newRow("run") << QStringList{"run"} << model_export_cards(model);
    QuadDesign longer = model;
    longer.driven = 2.7;
    QTest::newRow("run, driven typed") << QStringList{"--driven", "2.7", "run"} << model_export_cards(longer);
    AnalysisOptions options = default_options(model.frequency);
    options.points = 11;
    QTest::newRow("sweep") << QStringList{"--points", "11", "sweep"} << sweep_deck(model, options);
}

void CliExchangeTest::exportWritesTheDeckOfTheCommand()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, cards);
    QTemporaryDir folder;
    const BatchRun run = run_batch(QStringList{"--precalc", "--export", "out.nec"} + args, folder.path());
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(read_file(folder.filePath("out.nec")), exchange_deck_bytes(exchange_deck(cards)));
}

void CliExchangeTest::exportThatCannotBeWrittenFails()
{
    QTemporaryDir folder;
    const BatchRun run = run_batch({"--precalc", "--export", "no/such/folder/out.nec", "run"}, folder.path());
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, 1);
    QCOMPARE(QString::fromLocal8Bit(run.err),
             QString("The file %1 could not be written. Check that its folder exists and that you may write there.\n")
                 .arg(folder.filePath("no/such/folder/out.nec")));
    QVERIFY(!run.out.isEmpty()); // the command itself ran: its boxes are printed
}

void CliExchangeTest::touchstoneOfTheModelledSweep_data()
{
    QTest::addColumn<QString>("z0");
    QTest::newRow("50 ohms") << "50";
    QTest::newRow("75 ohms") << "75";
}

void CliExchangeTest::touchstoneOfTheModelledSweep()
{
    QFETCH(QString, z0);
    const QuadDesign model = precalc_model();
    AnalysisOptions options = default_options(model.frequency);
    options.points = 21;
    options.z0 = z0.toDouble();
    options.pattern = false;
    SolverSettings solver;
    solver.program = real_solver();
    const AnalysisOutcome core = run_analysis(model, options, solver);
    QCOMPARE(core.state, AnalysisOutcome::State::Done);

    QTemporaryDir folder;
    const BatchRun run =
        run_batch({"--precalc", "--points", "21", "--z0", z0, "--touchstone", "model.s1p", "sweep"}, folder.path());
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, 0);
    const QByteArray written = read_file(folder.filePath("model.s1p"));
    QCOMPARE(written, sweep_touchstone(core.result));
    QVERIFY(written.contains("\r\n# MHz S RI R " + z0.toLatin1() + "\r\n"));
    // Read back: the same frequencies and impedances as the modelled sweep.
    const TouchstoneReading back = parse_touchstone(written);
    QCOMPARE(back.points.size(), 21);
    for (int i = 0; i < 21; ++i) {
        QCOMPARE(back.points[i].frequency, core.result.sweep[i].frequency);
        QVERIFY(std::abs(back.points[i].z - core.result.sweep[i].z) < 1e-9 * std::abs(core.result.sweep[i].z));
    }
}

void CliExchangeTest::touchstoneIsAnOptionOfSweepOnly()
{
    QTemporaryDir folder;
    const BatchRun run = run_batch({"--precalc", "--touchstone", "x.s1p", "pattern"}, folder.path());
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, 2);
    QVERIFY(run.err.startsWith("halvane: --touchstone is an option of sweep only.\n"));
    QCOMPARE(folder_entries(folder.path()), QStringList());
}

QTEST_GUILESS_MAIN(CliExchangeTest)
#include "test_cli_exchange.moc"
