/*
 * Passes models between sessions through files and checks that nothing is lost on the way: Save
 * then Open, Open then Save, the solver's input deck then Open, and a saved file run by nec2c
 * itself. Where two sessions take part, one writes and a fresh one reads, so the file is the only
 * link between them. Save rounds values it computed, but digits that came from a file must be
 * kept, which the byte comparisons rely on.
 */
#include "evaluation/input_deck.h"
#include "evaluation/report_reader.h"
#include "files/open_file.h"
#include "files/save_file.h"
#include "model_file_testing.h"
#include "test_session.h"

#include <QProcess>
#include <QtTest>

namespace {

QStringList input_boxes(const TestSession& t)
{
    QStringList texts;
    for (Box box : {Box::Text5, Box::Text6, Box::Text7, Box::Text9, Box::Text12})
        texts << t.session.box(box);
    return texts;
}

// The order l, lp, s, f, wire pairs with the boxes in input_boxes(); the columns of the data rows
// follow it as well.
QList<double> input_values(const TestSession& t)
{
    const ModelState& m = t.session.m;
    return {m.l, m.lp, m.s, m.f, m.wire};
}

// A refused file throws CommandError from here and breaks off the test, as every file in these
// tests should open.
std::optional<QString> open_path(TestSession& t, const QString& path)
{
    ScriptedDialog dialog{path};
    return open_file(t.session, dialog.chooser());
}

} // namespace

class ModelFileRoundTripTest : public QObject {
    Q_OBJECT
private slots:
    void saveThenOpenGivesBackTheModel_data();
    void saveThenOpenGivesBackTheModel();
    void opensADeckWrittenByTheDeckWriter();
    void savedFileRunsInTheSolver();
    void openThenSaveKeepsTheFileDigits_data();
    void openThenSaveKeepsTheFileDigits();
    void savedFileOpensAndSavesByteForByte_data();
    void savedFileOpensAndSavesByteForByte();
};

void ModelFileRoundTripTest::saveThenOpenGivesBackTheModel_data()
{
    QTest::addColumn<QList<double>>("model"); // l, lp, s, f, wire as a command left them
    QTest::addColumn<QList<double>>("saved"); // as Save rounded them
    QTest::addColumn<QStringList>("boxes");   // Text5, Text6, Text7, Text9, Text12 after Open

    QTest::newRow("Pre-calc at 14.15 MHz")
        << QList<double>{2.667, 2.816, 3.001, 14.15, 0.001} << QList<double>{2.667, 2.816, 3.001, 14.15, 0.001}
        << QStringList{"2.6670", "2.8160", "3.0010", "14.150", ".0010"};
    // The last digit of 2.6671 must survive the round trip.
    QTest::newRow("tuned to a tenth of a millimetre") << QList<double>{37.74 / 14.15, 2.81654, 3.00049, 14.15, 0.0015}
                                                      << QList<double>{2.6671, 2.8165, 3.0005, 14.15, 0.0015}
                                                      << QStringList{"2.6671", "2.8165", "3.0005", "14.150", ".0015"};
    QTest::newRow("7.1 MHz, thick wire") << QList<double>{5.315, 5.613, 5.98, 7.1, 0.0125}
                                         << QList<double>{5.315, 5.613, 5.98, 7.1, 0.0125}
                                         << QStringList{"5.3150", "5.6130", "5.9800", "7.100", ".0125"};
}

void ModelFileRoundTripTest::saveThenOpenGivesBackTheModel()
{
    QFETCH(QList<double>, model);
    QFETCH(QList<double>, saved);
    QFETCH(QStringList, boxes);

    TestSession writer;
    set_dimensions(writer.session.m, model[0], model[1], model[2], model[3], model[4]);
    ScriptedDialog dialog{writer.path("trip.nec")};
    QVERIFY(save_file(writer.session, dialog.chooser()));
    // Save also puts the rounded values back into the writer's own model: 37.74 / 14.15 =
    // 2.66713... becomes 2.6671, and 3.00049 becomes 3.0005. Without this, the model in memory and
    // the one in the file would differ.
    QCOMPARE(input_values(writer), saved);

    TestSession reader;
    QVERIFY(open_path(reader, writer.path("trip.nec")));
    QCOMPARE(input_values(reader), saved);
    QCOMPARE(input_boxes(reader), boxes);
}

void ModelFileRoundTripTest::opensADeckWrittenByTheDeckWriter()
{
    TestSession writer;
    // The radius is left at 0 in the model and given in the box alone. Reading 0.0012 back shows
    // that write_input_file() takes it from the box.
    set_dimensions(writer.session.m, 2.667, 2.816, 3.001, 14.15, 0);
    writer.session.set_box(Box::Text12, ".0012");
    write_input_file(writer.session);

    TestSession reader;
    QVERIFY(open_path(reader, writer.path("i.txt")));
    QCOMPARE(input_values(reader), (QList<double>{2.667, 2.816, 3.001, 14.15, 0.0012}));
    QCOMPARE(input_boxes(reader), (QStringList{"2.6670", "2.8160", "3.0010", "14.150", ".0012"}));
}

void ModelFileRoundTripTest::savedFileRunsInTheSolver()
{
    // A missing solver fails the test instead of skipping it, so a run without nec2c cannot pass
    // unnoticed.
    if (real_solver().isEmpty())
        QFAIL("nec2c is not installed");
    TestSession t;
    set_dimensions(t.session.m, 2.667, 2.816, 3.001, 14.15, 0.001);
    ScriptedDialog dialog{t.path("quad.nec")};
    QVERIFY(save_file(t.session, dialog.chooser()));

    QProcess nec;
    // The file names in the arguments are relative, so both the input and the report depend on
    // this folder.
    nec.setWorkingDirectory(t.dir.path());
    nec.start(real_solver(), {"-i", "quad.nec", "-o", "quad.out"});
    QVERIFY(nec.waitForFinished(10000));
    QCOMPARE(nec.exitCode(), 0);

    // The Pre-calc model at 14.15 MHz: about 120.7 - j0.53 ohms, 7.17 dB forward, -21.09 dB back.
    readvalues(t.session, t.read("quad.out"));
    QCOMPARE(t.session.m.ff, 1);
    // The tolerances allow for small differences in the solver's output. The reactance and the
    // rear gain are expected to be negative, hence the plus signs: react near -0.53 gives a sum
    // near 0.
    QVERIFY2(qAbs(t.session.m.resist - 120.7) < 0.3, qPrintable(QString::number(t.session.m.resist)));
    QVERIFY2(qAbs(t.session.m.react + 0.53) < 0.3, qPrintable(QString::number(t.session.m.react)));
    QVERIFY2(qAbs(t.session.m.fgain - 7.17) < 0.05, qPrintable(QString::number(t.session.m.fgain)));
    QVERIFY2(qAbs(t.session.m.rgain + 21.09) < 0.2, qPrintable(QString::number(t.session.m.rgain)));
}

namespace {

// A model file as Save lays it out, with the given field texts.
QStringList model_lines(const QString& l, const QString& lp, const QString& s, const QString& f, const QString& wire)
{
    // Works by replacing the saved model's own texts, so a text that no longer occurs there would
    // be left unreplaced without any error. The corner heights, such as 13.2678, are not touched,
    // whatever half side or frequency is put in.
    QStringList lines = saved_model_lines();
    for (QString& line : lines) {
        // The negative half sides are followed by a blank before the comma, the positive ones are
        // not, so each needs its own pattern. The blank is put back because the file is later
        // compared byte for byte.
        line.replace("-2.6671 ", "-" + l + " ").replace("-2.8165 ", "-" + lp + " ");
        line.replace(",2.6671,", "," + l + ",").replace(",2.8165,", "," + lp + ",");
        line.replace("3.0005,", s + ",").replace(".00100,", wire + ",").replace("14.1500,", f + ",");
    }
    return lines;
}

} // namespace

void ModelFileRoundTripTest::openThenSaveKeepsTheFileDigits_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("boxes");   // Text5, Text6, Text7, Text9, Text12 after Open
    QTest::addColumn<QList<double>>("model"); // l, lp, s, f, wire after Open

    // The boxes keep their patterns ("###.000" for the frequency) where the
    // file's digits fit, and widen where they do not.
    QTest::newRow("frequency to 0.1 kHz, radius to 0.01 mm")
        << model_lines("2.6671", "2.8165", "3.0005", "14.1235", ".00081")
        << QStringList{"2.6671", "2.8165", "3.0005", "14.1235", ".00081"}
        << QList<double>{2.6671, 2.8165, 3.0005, 14.1235, 0.00081};
    QTest::newRow("radius .00123") << model_lines("2.6671", "2.8165", "3.0005", "14.1500", ".00123")
                                   << QStringList{"2.6671", "2.8165", "3.0005", "14.150", ".00123"}
                                   << QList<double>{2.6671, 2.8165, 3.0005, 14.15, 0.00123};
    // Written by hand: more digits than Save would write for a value it computed.
    QTest::newRow("more decimals than the file's patterns")
        << model_lines("2.66713781", "2.816537", "3.00049", "14.123456", ".000815")
        << QStringList{"2.66713781", "2.816537", "3.00049", "14.123456", ".000815"}
        << QList<double>{2.66713781, 2.816537, 3.00049, 14.123456, 0.000815};
}

void ModelFileRoundTripTest::openThenSaveKeepsTheFileDigits()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, boxes);
    QFETCH(QList<double>, model);

    TestSession t;
    t.write("digits.nec", joined_lines(lines));
    QVERIFY(open_path(t, t.path("digits.nec")));
    QCOMPARE(input_boxes(t), boxes);
    QCOMPARE(input_values(t), model);

    ScriptedDialog dialog{t.path("again.nec")};
    QVERIFY(save_file(t.session, dialog.chooser()));
    // The corner heights must come back as well. For the row at 14.1235 MHz, a centre worked out
    // anew as 150 / 14.1235 = 10.6206 would put the upper corner at 13.2877 instead of the file's
    // 13.2678.
    QCOMPARE(t.read("again.nec"), joined_lines(lines));
    QCOMPARE(input_values(t), model);
}

void ModelFileRoundTripTest::savedFileOpensAndSavesByteForByte_data()
{
    QTest::addColumn<QList<double>>("model"); // l, lp, s, f, wire as a command left them
    QTest::addColumn<double>("height");       // h of the session that opens the file; 0: unset

    const QList<double> precalc{2.667, 2.816, 3.001, 14.15, 0.001};
    const QList<double> tuned{37.74 / 14.15, 2.81654, 3.00049, 14.15, 0.0015};
    // 10.6007067 + 2.66714999 = 13.2678567 is written as 13.2679; the
    // rounded 2.6671 gives 13.2678067, which would be written as 13.2678.
    const QList<double> corner_on_a_half{2.66714999, 2.81654, 3.00049, 14.15, 0.001};
    // Each value here has more digits than Save writes for a computed one, so the first file holds
    // rounded texts and the second Save must repeat exactly those.
    const QList<double> many_digits{2.66714999, 2.81654, 3.00049, 14.123456789, 0.00081234};
    QTest::newRow("Pre-calc model") << precalc << 0.0;
    QTest::newRow("tuned model") << tuned << 0.0;
    QTest::newRow("corner height on a rounding boundary") << corner_on_a_half << 0.0;
    QTest::newRow("values with more digits than the file keeps") << many_digits << 0.0;
    // The opening session had run the solver at 21.2 MHz: its h is 7.0755.
    QTest::newRow("opened where another frequency ran") << corner_on_a_half << 150 / 21.2;
}

void ModelFileRoundTripTest::savedFileOpensAndSavesByteForByte()
{
    QFETCH(QList<double>, model);
    QFETCH(double, height);

    TestSession writer;
    set_dimensions(writer.session.m, model[0], model[1], model[2], model[3], model[4]);
    ScriptedDialog first{writer.path("first.nec")};
    QVERIFY(save_file(writer.session, first.chooser()));

    TestSession reader;
    // Set before the Open, so that a height left from other work would show in the second file:
    // 7.0755 + 2.6671 gives a corner at 9.7426 where the first file has 13.2679.
    reader.session.m.h = height;
    QVERIFY(open_path(reader, writer.path("first.nec")));
    ScriptedDialog second{reader.path("second.nec")};
    QVERIFY(save_file(reader.session, second.chooser()));
    // Comparing bytes catches what comparing values would miss, such as a corner height that moved
    // by one in its last digit.
    QCOMPARE(reader.read("second.nec"), writer.read("first.nec"));
}

QTEST_GUILESS_MAIN(ModelFileRoundTripTest)
#include "test_model_file_round_trip.moc"
