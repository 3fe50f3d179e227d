// The command line's exchange files: the deck for other NEC-2 programs.
#include "cli_testing.h"

#include "analysis/analysis_decks.h"
#include "analysis/analysis_input.h"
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

QTEST_GUILESS_MAIN(CliExchangeTest)
#include "test_cli_exchange.moc"
