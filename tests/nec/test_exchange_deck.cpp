#include "analysis/analysis_decks.h"
#include "analysis/analysis_input.h"
#include "base/command_error.h"
#include "base/text_file.h"
#include "files/export_file.h"
#include "files/save_file.h"
#include "model_file_testing.h"
#include "nec/deck_builder.h"
#include "nec/exchange_deck.h"
#include "nec/report_parser.h"
#include "test_session.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <cstdlib>

namespace {

// The Pre-calc model at 14.15 MHz, on the model file's 0.1 mm grid.
QuadDesign fixture_model()
{
    return QuadDesign{14.15, 0.001, 2.667, 2.816, 3.001};
}

// The cards as an installation adds them beside the free-space ones: a real
// ground with its constants, and a wire conductivity load.
QStringList deck_with_ground()
{
    QStringList cards = build_deck(fixture_model(), single_frequency(14.15));
    cards.replace(cards.indexOf("GN -1,"), "GN 2,0,0,0, 13 , 0.005 ,");
    cards.insert(cards.indexOf("EX 0,1,6,0,1.0,0.0,"), "LD 5,0,0,0, 58000000 ,");
    return cards;
}

// One card as xnec2c 4.4 reads it (its readgm and readmn): after the
// mnemonic, the integers by strtol, then the reals by a strtod that first
// turns the first "." or "," of the rest of the line into the locale's
// decimal point; after every field exactly one character is skipped. The
// decimal point is given, so that a comma locale can be tried too.
struct ReadCard {
    QList<long> integers;
    QList<double> reals;
};

// Geometry cards hold two integers and seven reals, the others four and six.
bool geometry_card(const QString& line)
{
    static const QStringList geometry = {"GA", "GC", "GE", "GF", "GH", "GM", "GR", "GS", "GW", "GX", "SC", "SM", "SP"};
    return geometry.contains(line.left(2));
}

ReadCard read_like_xnec2c(const QString& line, char decimal_point)
{
    const int integers = geometry_card(line) ? 2 : 4;
    const int reals = geometry_card(line) ? 7 : 6;
    QByteArray buffer = line.toLatin1();
    buffer.append('\0');
    char* p = buffer.data() + 2;
    char* end = p;
    ReadCard card;
    for (int i = 0; i < integers; ++i) {
        card.integers << std::strtol(p, &end, 10);
        if (*end == '\0')
            return card;
        p = end + 1;
    }
    for (int i = 0; i < reals; ++i) {
        for (char* c = p; *c; ++c)
            if (*c == '.' || *c == ',') {
                *c = decimal_point;
                break;
            }
        // strtod in a locale of that decimal point: the other mark ends the number.
        QByteArray field(p);
        if (decimal_point == ',') {
            field.replace('.', '|');
            field.replace(',', '.');
        }
        char* field_end = nullptr;
        card.reals << std::strtod(field.constData(), &field_end);
        end = p + (field_end - field.constData());
        if (*end == '\0')
            return card;
        p = end + 1;
    }
    return card;
}

// The numbers of a card as the deck builder wrote them.
QList<double> numbers_of(const QString& card)
{
    QList<double> numbers;
    for (const QString& field : card.mid(2).split(QRegularExpression("[,\\s]+"), Qt::SkipEmptyParts))
        numbers << field.toDouble();
    return numbers;
}

struct SolverFigures {
    double resistance = 0;
    double reactance = 0;
    QList<double> gains; // the pattern rows' total gains
};

SolverFigures run_nec2c(const QString& folder, const QString& deck)
{
    QProcess nec;
    nec.setWorkingDirectory(folder);
    nec.start(real_solver(), {"-i", deck, "-o", deck + ".out"});
    if (!nec.waitForFinished(10000) || nec.exitCode() != 0)
        return {};
    const QList<FrequencyBlock> blocks = parse_report(read_file(folder + "/" + deck + ".out"));
    SolverFigures figures;
    if (blocks.size() != 1 || blocks[0].tables.isEmpty())
        return figures;
    figures.resistance = blocks[0].resistance;
    figures.reactance = blocks[0].reactance;
    // Along the boom (theta 90, phi 0 then 180), wherever the pattern card has them.
    for (const double phi : {0.0, 180.0})
        for (const PatternRow& row : blocks[0].tables[0])
            if (row.theta == 90 && row.phi == phi)
                figures.gains << row.gain;
    return figures;
}

} // namespace

class ExchangeDeckTest : public QObject {
    Q_OBJECT
private slots:
    void modelDeckInTheCommonLayout();
    void everyCardKeepsItsNumbers_data();
    void everyCardKeepsItsNumbers();
    void everyCardFollowsTheLayoutRules_data();
    void everyCardFollowsTheLayoutRules();
    void readsTheSameInXnec2cWhateverItsDecimalPoint();
    void theSavedLayoutDoesNot();
    void cardsThatHaveNoSuchLayout_data();
    void cardsThatHaveNoSuchLayout();
    void nec2cGivesTheSavedFilesFigures();
    void exportWritesNothingOnCancelAndSaysWhyItFailed();
};

void ExchangeDeckTest::modelDeckInTheCommonLayout()
{
    // Written out by hand from the deck of fixtures/deck-14.15.txt.
    const QStringList expected = {
        "CM 2 el quad",
        "CE",
        "GW 1 11 0.0 2.667 13.2677067137809 0.0 -2.667 13.2677067137809 0.001",
        "GW 2 11 0.0 2.667 7.93370671378092 0.0 -2.667 7.93370671378092 0.001",
        "GW 3 11 0.0 -2.667 7.93370671378092 0.0 -2.667 13.2677067137809 0.001",
        "GW 4 11 0.0 2.667 7.93370671378092 0.0 2.667 13.2677067137809 0.001",
        "GW 5 11 3.001 2.816 13.4167067137809 3.001 -2.816 13.4167067137809 0.001",
        "GW 6 11 3.001 2.816 7.78470671378092 3.001 -2.816 7.78470671378092 0.001",
        "GW 7 11 3.001 -2.816 7.78470671378092 3.001 -2.816 13.4167067137809 0.001",
        "GW 8 11 3.001 2.816 7.78470671378092 3.001 2.816 13.4167067137809 0.001",
        "GE 0",
        "FR 0 1 0 0 14.15",
        "GN -1",
        "EX 0 1 6 0 1.0 0.0",
        "RP 0 1 2 1000 90.0 0.0 0.0 180.0 0.0 1000.0",
        "EN",
    };
    const ExchangeDeck deck = exchange_deck(build_deck(fixture_model(), single_frequency(14.15)));
    QCOMPARE(deck.problem, QString());
    QCOMPARE(deck.lines, expected);
    QVERIFY(exchange_deck_bytes(deck).endsWith("\r\nEN\r\n"));
}

void ExchangeDeckTest::everyCardKeepsItsNumbers_data()
{
    QTest::addColumn<QStringList>("cards");
    QTest::newRow("model") << build_deck(fixture_model(), single_frequency(14.15));
    AnalysisOptions sweep = default_options(14.15);
    QTest::newRow("sweep") << sweep_deck(fixture_model(), sweep);
    QTest::newRow("ground and load") << deck_with_ground();
    QTest::newRow("saved model file") << saved_model_lines();
    // Numbers far enough from 1 to be written with an exponent.
    QStringList far = deck_with_ground();
    far.replace(far.indexOf("GN 2,0,0,0, 13 , 0.005 ,"), "GN 2,0,0,0, 13 , 1e-25 ,");
    far.replace(far.indexOf("LD 5,0,0,0, 58000000 ,"), "LD 5,0,0,0, 1e+22 ,");
    QTest::newRow("exponents") << far;
}

void ExchangeDeckTest::everyCardKeepsItsNumbers()
{
    QFETCH(QStringList, cards);
    const ExchangeDeck deck = exchange_deck(cards);
    QCOMPARE(deck.problem, QString());
    // The same cards but PT, in the same order, with the same numbers.
    QStringList kept;
    for (const QString& card : cards)
        if (!card.startsWith("PT"))
            kept << card;
    QCOMPARE(deck.lines.size(), kept.size());
    for (int i = 0; i < kept.size(); ++i) {
        QCOMPARE(deck.lines[i].left(2), kept[i].left(2));
        if (!kept[i].startsWith("CM"))
            QCOMPARE(numbers_of(deck.lines[i]), numbers_of(kept[i]));
    }
}

void ExchangeDeckTest::everyCardFollowsTheLayoutRules_data()
{
    everyCardKeepsItsNumbers_data();
    // Out of order and with a second pattern card: the comments still come
    // first and only the first pattern card stays.
    QTest::newRow("pattern deck") << pattern_deck(fixture_model());
    QTest::newRow("comments out of place")
        << QStringList{"GW 1,3,0,0,0,0,0,1,0.001,", "CM late", "CE text", "GE 0,", "  ex 0,1,2,0,1.0,0.0,", "EN"};
}

void ExchangeDeckTest::everyCardFollowsTheLayoutRules()
{
    QFETCH(QStringList, cards);
    const ExchangeDeck deck = exchange_deck(cards);
    QCOMPARE(deck.problem, QString());
    const QStringList& lines = deck.lines;
    const qsizetype ce = lines.indexOf("CE");
    QVERIFY(ce >= 0);
    for (qsizetype i = 0; i < ce; ++i)
        QVERIFY2(lines[i].startsWith("CM"), qPrintable(lines[i]));
    QCOMPARE(lines.count("CE"), 1);
    QCOMPARE(lines.constLast(), QString("EN"));
    int patterns = 0;
    const QRegularExpression integer("^-?[0-9]+$");
    const QRegularExpression real("^-?[0-9]*(\\.[0-9]+)?([eE][-+]?[0-9]+)?$");
    for (qsizetype i = ce + 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        QVERIFY2(QRegularExpression("^[A-Z]{2}( |$)").match(line).hasMatch(), qPrintable(line));
        QVERIFY2(!line.contains(',') && !line.contains("  ") && !line.endsWith(' '), qPrintable(line));
        QVERIFY(!line.startsWith("PT"));
        patterns += line.startsWith("RP") ? 1 : 0;
        const QStringList fields = line.mid(3).split(' ', Qt::SkipEmptyParts);
        const int integers = geometry_card(line) ? 2 : 4;
        for (int f = 0; f < fields.size(); ++f) {
            const QString& field = fields[f];
            if (f < integers) {
                QVERIFY2(integer.match(field).hasMatch(), qPrintable(line));
            } else {
                QVERIFY2(real.match(field).hasMatch(), qPrintable(line));
                QVERIFY2(field.contains('.') || field.contains('e', Qt::CaseInsensitive), qPrintable(line));
            }
        }
    }
    QVERIFY(patterns <= 1);
}

void ExchangeDeckTest::readsTheSameInXnec2cWhateverItsDecimalPoint()
{
    const QStringList cards = deck_with_ground();
    const ExchangeDeck deck = exchange_deck(cards);
    for (char point : {'.', ','}) {
        for (const QString& line : deck.lines) {
            if (line.startsWith("C") || line == "EN")
                continue;
            const ReadCard read = read_like_xnec2c(line, point);
            QList<double> numbers;
            for (long i : read.integers)
                numbers << double(i);
            numbers += read.reals;
            QCOMPARE(numbers, numbers_of(line));
        }
    }
}

void ExchangeDeckTest::theSavedLayoutDoesNot()
{
    // What the user met: the model file's wires, read by the same rules, are
    // other wires (xnec2c then stopped on them).
    const QString wire = saved_model_lines().at(2);
    const ReadCard read = read_like_xnec2c(wire, '.');
    QCOMPARE(read.integers, (QList<long>{1, 11}));
    QVERIFY(read.reals != numbers_of(wire).mid(2));
    QCOMPARE(read.reals.value(0), 0.2); // "0,2.6671": the comma taken for the point
}

void ExchangeDeckTest::cardsThatHaveNoSuchLayout_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("problem");
    QTest::newRow("unknown card") << "ZZ 1,2,"
                                  << "The card \"ZZ 1,2,\" is not a NEC-2 card that the export knows.";
    QTest::newRow("real in an integer field")
        << "GW 1.5,11,0,0,0,0,0,1,0.001,"
        << "Field 1 of the card \"GW 1.5,11,0,0,0,0,0,1,0.001,\" is not a whole number.";
    QTest::newRow("not a number") << "FR 0,1,0,0, abc ,"
                                  << "Field 5 of the card \"FR 0,1,0,0, abc ,\" is not a finite number.";
    QTest::newRow("too many fields") << "GE 0,0,0,0,0,0,0,0,0,0,"
                                     << "The card \"GE 0,0,0,0,0,0,0,0,0,0,\" has more fields than a GE card holds.";
}

void ExchangeDeckTest::cardsThatHaveNoSuchLayout()
{
    QFETCH(QString, card);
    QFETCH(QString, problem);
    const ExchangeDeck deck = exchange_deck({"CM x", "CE", card, "EN"});
    QCOMPARE(deck.problem, problem);
    QVERIFY(deck.lines.isEmpty());
}

void ExchangeDeckTest::nec2cGivesTheSavedFilesFigures()
{
    if (real_solver().isEmpty())
        QFAIL("nec2c is not installed");
    TestSession t;
    set_dimensions(t.session.m, 2.667, 2.816, 3.001, 14.15, 0.001);
    ScriptedDialog save{t.path("saved.nec")};
    QVERIFY(save_file(t.session, save.chooser()));
    t.session.set_box(Box::Text9, "14.15");
    t.session.set_box(Box::Text12, "0.001");
    t.session.set_box(Box::Text5, "2.667");
    t.session.set_box(Box::Text6, "2.816");
    t.session.set_box(Box::Text7, "3.001");
    ScriptedDialog dialog{"exported.nec"};
    export_model(t.session, dialog.chooser());
    QCOMPARE(dialog.requests.size(), 1);
    QCOMPARE(dialog.requests[0].proposed_name, QString("model-14.15MHz.nec"));
    QVERIFY(dialog.requests[0].filter.startsWith("NEC-2 deck for other programs (*.nec)"));

    const SolverFigures saved = run_nec2c(t.dir.path(), "saved.nec");
    const SolverFigures exported = run_nec2c(t.dir.path(), "exported.nec");
    // nec2c 1.3: about 120.7 - j0.50 ohms, 7.17 dBi forward, -21.09 dBi back,
    // for both. The saved file rounds the heights to 0.1 mm, the export keeps
    // them whole, so the figures agree to the solver's printed digits but one.
    QCOMPARE(saved.gains.size(), 2);
    QCOMPARE(exported.gains.size(), 2);
    QVERIFY2(qAbs(exported.resistance - saved.resistance) < 0.02,
             qPrintable(QString("%1 %2").arg(exported.resistance).arg(saved.resistance)));
    QVERIFY2(qAbs(exported.reactance - saved.reactance) < 0.05,
             qPrintable(QString("%1 %2").arg(exported.reactance).arg(saved.reactance)));
    for (int i = 0; i < 2; ++i)
        QVERIFY2(qAbs(exported.gains[i] - saved.gains[i]) < 0.011,
                 qPrintable(QString("%1 %2").arg(exported.gains[i]).arg(saved.gains[i])));
    QVERIFY(qAbs(saved.resistance - 120.7) < 0.3);
}

void ExchangeDeckTest::exportWritesNothingOnCancelAndSaysWhyItFailed()
{
    TestSession t;
    t.session.set_box(Box::Text9, "14.15");
    t.session.set_box(Box::Text12, "0.001");
    t.session.set_box(Box::Text5, "2.667");
    t.session.set_box(Box::Text6, "2.816");
    t.session.set_box(Box::Text7, "3.001");
    const QString workdir = t.session.folder.path;
    ScriptedDialog cancel;
    export_model(t.session, cancel.chooser());
    QCOMPARE(QDir(t.dir.path()).entryList(QDir::Files), QStringList());

    ScriptedDialog nowhere{t.path("missing/folder/x.nec")};
    try {
        export_model(t.session, nowhere.chooser());
        QFAIL("no failure");
    } catch (const CommandError& error) {
        QVERIFY2(error.message().startsWith("The file " + t.path("missing/folder/x.nec") + " could not be written: "),
                 qPrintable(error.message()));
    }
    // The export is not the model file: the working directory stays.
    QCOMPARE(t.session.folder.path, workdir);
    QCOMPARE(t.session.m.necfilename, QString());

    t.session.set_box(Box::Text9, "0");
    ScriptedDialog unused{t.path("x.nec")};
    try {
        export_model(t.session, unused.chooser());
        QFAIL("no failure");
    } catch (const CommandError& error) {
        QCOMPARE(error.message(), QString("The model cannot be exported: the frequency is not a number above 0."));
    }
    QCOMPARE(unused.requests.size(), 0);
}

QTEST_GUILESS_MAIN(ExchangeDeckTest)
#include "test_exchange_deck.moc"
