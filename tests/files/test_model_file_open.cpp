/*
 * Writes card files to disk, opens them through open_file() with a scripted file dialog, and
 * checks what reaches the session: the boxes, the model's values, the stored lines and the card
 * counters. An Open that succeeds must replace the input values and empty the result boxes, while
 * a refused one must leave the earlier work in place and give its cause in a CommandError. Where
 * leftovers matter, a test first puts recognisable earlier work into the session, takes a
 * snapshot, opens the file and then compares. The helpers fix one order for the five inputs, so
 * boxes, values and expected lists are compared position by position.
 */
#include "base/command_error.h"
#include "evaluation/input_deck.h"
#include "files/load_file_lines.h"
#include "files/open_file.h"
#include "files/save_file.h"
#include "model_file_testing.h"
#include "test_session.h"

#include <QDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// The order matches input_values(): l, lp, s, f, wire. Reordering one without the other, or
// without the expected lists in the data rows, would pair the wrong quantities.
const Box kInputBoxes[] = {Box::Text5, Box::Text6, Box::Text7, Box::Text9, Box::Text12};
// Text1 comes first, so result_boxes(t)[0] in the tests below is the box that show_earlier_work()
// sets to 7.17.
const Box kResultBoxes[] = {Box::Text1, Box::Text2, Box::Text3, Box::Text4, Box::Text8};

// What the file of saved_model_lines() opens as, in the order parse_values takes them.
const QStringList kSavedBoxes = {"2.6671", "2.8165", "3.0005", "14.150", ".0010"};
// The same five quantities as numbers: the box texts pad 14.15 to 14.150 and drop the leading zero
// of 0.001, so the two lists cannot be derived from each other by plain conversion.
const QList<double> kSavedValues = {2.6671, 2.8165, 3.0005, 14.15, 0.001};

QStringList input_boxes(const TestSession& t)
{
    QStringList texts;
    for (Box box : kInputBoxes)
        texts << t.session.box(box);
    return texts;
}

QList<double> input_values(const TestSession& t)
{
    const ModelState& m = t.session.m;
    return {m.l, m.lp, m.s, m.f, m.wire};
}

QStringList result_boxes(const TestSession& t)
{
    QStringList texts;
    for (Box box : kResultBoxes)
        texts << t.session.box(box);
    return texts;
}

// A session with results on show and a model unlike any file below.
void show_earlier_work(TestSession& t)
{
    // This sets the model alone, not the input boxes, so boxes and values may disagree from here
    // on. That is why the tests take a separate snapshot of each.
    set_dimensions(t.session.m, 1.1, 1.2, 1.3, 10, 0.002);
    t.session.set_box(Box::Text1, "7.17");
    t.session.set_box(Box::Text2, "-21.09");
    t.session.set_box(Box::Text3, "120.69");
    t.session.set_box(Box::Text4, "-0.50321");
    t.session.set_box(Box::Text8, "28.26");
}

// For files that are expected to open: a CommandError is not caught here and would break off the
// calling test. Files that should be refused go through failure_of_open().
std::optional<QString> open_lines(TestSession& t, const QString& name, const QStringList& lines,
                                  const char* end = "\r\n")
{
    t.write(name, joined_lines(lines, end));
    ScriptedDialog dialog{t.path(name)};
    return open_file(t.session, dialog.chooser());
}

// The sentence of an Open that failed; empty when it went through.
QString failure_of_open(TestSession& t, const QString& path)
{
    ScriptedDialog dialog{path};
    try {
        // The returned value is dropped, so an Open that came back without one would also count as
        // no failure; callers check the boxes and values as well. Exceptions other than
        // CommandError pass through to the test.
        open_file(t.session, dialog.chooser());
    } catch (const CommandError& error) {
        return error.message();
    }
    return {};
}

QStringList with_line(QStringList lines, int number, const QString& line)
{
    // The number counts from 1, as the line numbers in the error messages do, and must lie within
    // the list. The list is passed by value, so the caller's lines keep their text.
    lines[number - 1] = line;
    return lines;
}

QStringList padded_to(int count)
{
    QStringList lines = saved_model_lines();
    // A list that already has count lines or more comes back uncut. The saved model has 17 lines,
    // so padded_to(100) adds 83 comment cards.
    while (lines.size() < count)
        lines << "CM padding";
    return lines;
}

} // namespace

// Qt Test runs each slot as a test, and a slot with a _data partner once for every row that
// partner adds. Each run builds its own TestSession, so no test depends on what another one
// opened.
class ModelFileOpenTest : public QObject {
    Q_OBJECT
private slots:
    void opensAModelFile_data();
    void opensAModelFile();
    void acceptsEveryLineEnd_data();
    void acceptsEveryLineEnd();
    void takesAtMostAHundredLines_data();
    void takesAtMostAHundredLines();
    void secondLoopCardIsFoundByHalfTheCardCount_data();
    void secondLoopCardIsFoundByHalfTheCardCount();
    void fileWithoutFrequencyCardTakesNothing_data();
    void fileWithoutFrequencyCardTakesNothing();
    void failedOpenChangesNothingAndSaysWhy_data();
    void failedOpenChangesNothingAndSaysWhy();
    void radiusAboveTheBoxLimitStaysInTheModel();
    void unreadableFileChangesNothing_data();
    void unreadableFileChangesNothing();
    void fileOverTheByteBoundKeepsNothing_data();
    void fileOverTheByteBoundKeepsNothing();
};

void ModelFileOpenTest::opensAModelFile_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QList<double>>("values");
    // The second loop's spacing in wavelengths, worked out from both the s and f of the file:
    // 3.0005 m at 14.15 MHz is about 3.0005 * 14.15 / 300 = 0.1415, shown as 0.142.
    QTest::addColumn<QString>("spacing_wl");

    // A program that cut the last character off every field would lose 2.6671's last digit.
    QTest::newRow("written by Save") << saved_model_lines() << kSavedBoxes << kSavedValues << "0.142";
    // Blanks on either side of a number and a zero before the decimal point must not disturb the
    // reading: " 2.668 " gives 2.668, and the box pads it to 2.6680.
    QTest::newRow("deck text fields") << with_line(saved_model_lines(), 3,
                                                   "GW 1,11,0, 2.668 , 13.2687 ,0,-2.668 , 13.2687 , 0.001 ,")
                                      << QStringList{"2.6680", "2.8165", "3.0005", "14.150", ".0010"}
                                      << QList<double>{2.668, 2.8165, 3.0005, 14.15, 0.001} << "0.142";
    // The radius and the frequency end with their line here, so a reader that looked for a comma
    // after every field would miss both.
    QTest::newRow("last fields without a closing comma")
        << with_line(with_line(saved_model_lines(), 3, "GW 1,11,0,2.6671,13.2678,0,-2.6671 ,13.2678,.0015"), 13,
                     "FR 0,1,0,0,7.05")
        << QStringList{"2.6671", "2.8165", "3.0005", "7.050", ".0015"}
        << QList<double>{2.6671, 2.8165, 3.0005, 7.05, 0.0015} << "0.071";
    QTest::newRow("the last FR card counts")
        << (saved_model_lines() << "FR 0,1,0,0,21.2,") << QStringList{"2.6671", "2.8165", "3.0005", "21.200", ".0010"}
        << QList<double>{2.6671, 2.8165, 3.0005, 21.2, 0.001} << "0.212";
}

void ModelFileOpenTest::opensAModelFile()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, boxes);
    QFETCH(QList<double>, values);
    QFETCH(QString, spacing_wl);

    TestSession t;
    show_earlier_work(t);
    QCOMPARE(open_lines(t, "quad.nec", lines), std::optional<QString>("Brennick - quad.nec"));

    QCOMPARE(input_boxes(t), boxes);
    QCOMPARE(input_values(t), values);
    QCOMPARE(t.session.box(Box::Text11), spacing_wl);
    // QStringList(5) holds five null strings, and a null QString equals an empty one, so this asks
    // that the results of the earlier model have been emptied.
    QCOMPARE(result_boxes(t), QStringList(5));
}

void ModelFileOpenTest::acceptsEveryLineEnd_data()
{
    QTest::addColumn<QByteArray>("end");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CR") << QByteArray("\r");
}

void ModelFileOpenTest::acceptsEveryLineEnd()
{
    QFETCH(QByteArray, end);
    TestSession t;
    QVERIFY(open_lines(t, "ends.nec", saved_model_lines(), end.constData()));
    QCOMPARE(input_boxes(t), kSavedBoxes);
    QCOMPARE(t.session.m.GW_ct, 8);
    QCOMPARE(t.session.m.GW_last, 10);
    QCOMPARE(t.session.m.FR_line, 13);
}

void ModelFileOpenTest::takesAtMostAHundredLines_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("opens");

    // A line end closes a line and does not begin another: 100 lines must fit whether or not the
    // last one is ended. Counting the empty rest after the final line end would refuse the first
    // row as 101 lines.
    QByteArray unended = joined_lines(padded_to(100));
    unended.chop(2);
    QTest::newRow("100 lines") << joined_lines(padded_to(100)) << true;
    QTest::newRow("100 lines, the last one unended") << unended << true;
    QTest::newRow("101 lines") << joined_lines(padded_to(101)) << false;
}

void ModelFileOpenTest::takesAtMostAHundredLines()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, opens);

    TestSession t;
    show_earlier_work(t);
    const QStringList boxes_before = input_boxes(t);
    const QList<double> values_before = input_values(t);
    t.write("long.nec", file);

    // Whether the Open was refused is compared, not the sentence it gave.
    QCOMPARE(failure_of_open(t, t.path("long.nec")).isEmpty(), opens);
    QCOMPARE(input_boxes(t), opens ? kSavedBoxes : boxes_before);
    QCOMPARE(input_values(t), opens ? kSavedValues : values_before);
}

void ModelFileOpenTest::secondLoopCardIsFoundByHalfTheCardCount_data()
{
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("second_loop_card");

    // Cards in slots 3 to cards + 2; the second loop's is slot last - cards / 2 + 1.
    QTest::newRow("eight cards") << 8 << 5;
    // The last card is in slot 5, so 5 - 1.5 + 1 = 4.5. A half goes to the even neighbour: 4.5
    // becomes slot 4, which is card 2, and in the next row 7 - 2.5 + 1 = 5.5 becomes slot 6, which
    // is card 4. Whole-number division or rounding every half up would fail one of these rows.
    QTest::newRow("three cards: slot 4.5 rounds down to 4") << 3 << 2;
    QTest::newRow("five cards: slot 5.5 rounds up to 6") << 5 << 4;
}

void ModelFileOpenTest::secondLoopCardIsFoundByHalfTheCardCount()
{
    QFETCH(int, cards);
    QFETCH(int, second_loop_card);

    // Card k holds spacing k.1 and half sides k.2, so the values show which card was read.
    QStringList lines = {"CM numbered cards", "CE"};
    // arg() fills in every %1, so card 4 reads "GW 4,11,4.1,4.2,0,0,0,0,.004,". Keep the count
    // below 10: card 10 would get the radius .0010, the same as card 1.
    for (int k = 1; k <= cards; ++k)
        lines << QString("GW %1,11,%1.1,%1.2,0,0,0,0,.00%1,").arg(k);
    lines << "FR 0,1,0,0,14.15,";

    TestSession t;
    QVERIFY(open_lines(t, "cards.nec", lines));
    // The first loop's half side and the radius come from card 1 whatever the count; the second
    // loop's two boxes are what the rounding decides.
    QCOMPARE(t.session.m.l, 1.2);
    QCOMPARE(t.session.m.wire, 0.001);
    QCOMPARE(t.session.box(Box::Text6), QString("%1.2000").arg(second_loop_card));
    QCOMPARE(t.session.box(Box::Text7), QString("%1.1000").arg(second_loop_card));
}

void ModelFileOpenTest::fileWithoutFrequencyCardTakesNothing_data()
{
    QTest::addColumn<bool>("opened_before");
    QTest::newRow("first open of the run") << false;
    // Line 13 of the new file would give 99.5 if the earlier file's FR slot were kept.
    QTest::newRow("after a file with an FR card on line 13") << true;
}

void ModelFileOpenTest::fileWithoutFrequencyCardTakesNothing()
{
    QFETCH(bool, opened_before);
    TestSession t;
    if (opened_before)
        QVERIFY(
            open_lines(t, "with-fr.nec", with_line(saved_model_lines(), 3, "GW 1,11,0,2.5,12.5,0,-2.5 ,12.5,.00200,")));
    // This has to come after the first Open, which would replace these values and empty the
    // results. The snapshot below then holds the file's lines and counters together with the
    // earlier work's values.
    show_earlier_work(t);
    const ModelState before = t.session.m;
    const QStringList boxes_before = input_boxes(t);

    t.write("no-fr.nec", joined_lines(with_line(saved_model_lines(), 13, "CM 0,1,0,0,99.5,")));
    QCOMPARE(failure_of_open(t, t.path("no-fr.nec")),
             "The model file " + t.path("no-fr.nec")
                 + " could not be opened: it holds no FR card, so it gives no "
                   "frequency.");

    QCOMPARE(input_boxes(t), boxes_before);
    QCOMPARE(input_values(t), (QList<double>{before.l, before.lp, before.s, before.f, before.wire}));
    QCOMPARE(t.session.m.FR_line, before.FR_line);
    QCOMPARE(t.session.m.file_lines, before.file_lines);
    QCOMPARE(result_boxes(t)[0], QString("7.17"));
}

void ModelFileOpenTest::failedOpenChangesNothingAndSaysWhy_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("cause");

    QTest::newRow("no GW card") << QStringList{"CM nothing here", "FR 0,1,0,0,14.15,"} << "it holds no GW card";
    // The first three values would be there to take: none is taken.
    QTest::newRow("second loop card cut short") << with_line(saved_model_lines(), 7, "GW 5,11,3.0005")
                                                << "its line 7 lacks the field of the second loop's "
                                                   "half side";
    QTest::newRow("FR card cut short") << with_line(saved_model_lines(), 13, "FR 0,1,0")
                                       << "its line 13 lacks the field of the frequency";
    QTest::newRow("radius missing") << with_line(saved_model_lines(), 3, "GW 1,11,0,2.6671,13.2678,0,-2.6671 ,13.2678")
                                    << "its line 3 lacks the field of the wire radius";
    // 1e999 is beyond the largest double, about 1.8e308, so it reads as infinity. The field is
    // present and numeric, which means a check for missing fields alone would let it through.
    QTest::newRow("frequency of no finite size") << with_line(saved_model_lines(), 13, "FR 0,1,0,0,1e999,")
                                                 << "the frequency on its line 13 reads as inf, not a finite number";
}

void ModelFileOpenTest::failedOpenChangesNothingAndSaysWhy()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, cause);

    TestSession t;
    show_earlier_work(t);
    t.session.m.necfilename = t.path("earlier.nec");
    const QString workdir = t.session.folder.path;
    // The file goes into a subfolder so that its folder differs from the session's. Otherwise a
    // refused Open that still switched folders would go unnoticed in the last comparison.
    QVERIFY(QDir(t.dir.path()).mkdir("models"));
    const QStringList boxes_before = input_boxes(t);
    const QList<double> values_before = input_values(t);
    const QStringList results_before = result_boxes(t);
    t.write("models/short.nec", joined_lines(lines));

    QCOMPARE(failure_of_open(t, t.path("models/short.nec")),
             "The model file " + t.path("models/short.nec") + " could not be opened: " + cause + ".");

    QCOMPARE(input_boxes(t), boxes_before);
    QCOMPARE(input_values(t), values_before);
    QCOMPARE(result_boxes(t), results_before);
    // The next Save proposes the file last opened or saved, in the folder it was.
    QCOMPARE(t.session.m.necfilename, t.path("earlier.nec"));
    QCOMPARE(t.session.folder.path, workdir);
}

void ModelFileOpenTest::radiusAboveTheBoxLimitStaysInTheModel()
{
    QStringList lines = saved_model_lines();
    for (int i = 2; i < 10; ++i)
        lines[i].replace(".00100,", ".50000,");

    TestSession t;
    QVERIFY(open_lines(t, "thick.nec", lines));
    QCOMPARE(t.session.m.wire, 0.5);
    QCOMPARE(t.session.box(Box::Text12), QString("0.2"));

    // Save writes the file's radius; the next evaluation takes the box's.
    ScriptedDialog dialog{t.path("again.nec")};
    QVERIFY(save_file(t.session, dialog.chooser()));
    QCOMPARE(t.read("again.nec").count(",.50000,\r\n"), 8);
    // This must come after the Save: it puts the box's 0.2 into m.wire, and the 0.5 read from the
    // file is gone from the model afterwards.
    write_input_file(t.session);
    QCOMPARE(t.session.m.wire, 0.2);
}

void ModelFileOpenTest::unreadableFileChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cause");
    QTest::newRow("missing file") << "gone.nec"
                                  << "it does not exist";
    QTest::newRow("a folder") << "folder.nec"
                              << "it is a folder";
    // Opening a pipe for reading waits for a writer; reading it would wait for its end.
    QTest::newRow("a pipe without a writer") << "pipe.nec"
                                             << "it is not a plain file (a device, a pipe or a socket)";
}

void ModelFileOpenTest::unreadableFileChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, cause);
    TestSession t;
    // The folder and the pipe are made for every row, whichever name the row opens. gone.nec must
    // never be created.
    QVERIFY(QDir(t.dir.path()).mkdir("folder.nec"));
    QCOMPARE(::mkfifo(QFile::encodeName(t.path("pipe.nec")).constData(), 0600), 0);
    show_earlier_work(t);
    const QStringList boxes_before = input_boxes(t);
    const QList<double> values_before = input_values(t);

    QCOMPARE(failure_of_open(t, t.path(name)),
             "The model file " + t.path(name) + " could not be opened: " + cause + ".");
    QCOMPARE(input_boxes(t), boxes_before);
    QCOMPARE(input_values(t), values_before);
    QCOMPARE(result_boxes(t)[0], QString("7.17"));
}

void ModelFileOpenTest::fileOverTheByteBoundKeepsNothing_data()
{
    // The model file padded with one comment line to the given size in bytes.
    QTest::addColumn<QString>("path"); // empty: the padded file
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("cause"); // empty: it opens

    const QString big = QStringLiteral("it is larger than 1 MiB, far more than a model file");
    // The bound is inclusive: a file of exactly kMaxModelFileBytes opens, and one more byte
    // refuses it.
    QTest::newRow("exactly 1 MiB opens") << QString() << kMaxModelFileBytes << QString();
    QTest::newRow("1 MiB and a byte") << QString() << kMaxModelFileBytes + 1 << big;
    QTest::newRow("one line of 8 MiB") << QString() << 8 * kMaxModelFileBytes << big;
    // Reading it all would never end.
    QTest::newRow("a device without end")
        << QStringLiteral("/dev/zero") << qint64(0) << "it is not a plain file (a device, a pipe or a socket)";
}

void ModelFileOpenTest::fileOverTheByteBoundKeepsNothing()
{
    QFETCH(QString, path);
    QFETCH(qint64, size);
    QFETCH(QString, cause);
    const bool opens = cause.isEmpty();

    TestSession t;
    // An earlier Open left its lines, counters and values in the model.
    const QStringList earlier = with_line(saved_model_lines(), 3, "GW 1,11,0,2.5,12.5,0,-2.5 ,12.5,.00200,");
    QVERIFY(open_lines(t, "earlier.nec", earlier));
    show_earlier_work(t);
    const ModelState before = t.session.m;
    const QStringList boxes_before = input_boxes(t);

    if (path.isEmpty()) {
        // A comment line long enough to bring the file to the size wanted.
        const QByteArray model = joined_lines(saved_model_lines());
        // The 5 is the three characters of "CM " plus the two of CR LF, so the whole file comes to
        // exactly size bytes. A size smaller than the model plus 5 cannot be met and would fail
        // the comparison below.
        const QByteArray padding = "CM " + QByteArray(size - model.size() - 5, 'x') + "\r\n";
        const QByteArray file = model + padding;
        QCOMPARE(qint64(file.size()), size);
        t.write("big.nec", file);
        path = t.path("big.nec");
    }
    const QString failure = failure_of_open(t, path);
    QCOMPARE(failure, opens ? QString() : "The model file " + path + " could not be opened: " + cause + ".");
    const ModelState& m = t.session.m;
    if (opens) {
        QCOMPARE(input_boxes(t), kSavedBoxes);
        // file_lines counts from 1, so slot 18 is the padding line after the model's 17. The 2
        // taken off is its CR LF, which is not stored with the line.
        QCOMPARE(m.file_lines[18].size(), kMaxModelFileBytes - joined_lines(saved_model_lines()).size() - 2);
        return;
    }
    QCOMPARE(input_boxes(t), boxes_before);
    QCOMPARE(input_values(t), (QList<double>{before.l, before.lp, before.s, before.f, before.wire}));
    // Nothing of the refused file is kept: the lines and card counters are the earlier file's.
    QCOMPARE(m.file_lines, before.file_lines);
    QCOMPARE(m.file_lines.mid(1, earlier.size()), earlier);
    QCOMPARE(m.GW_ct, before.GW_ct);
    QCOMPARE(m.GW_last, before.GW_last);
    QCOMPARE(m.FR_line, before.FR_line);
    // Adds up the characters still held in all slots, so that an oversized line would show
    // wherever it was stored. The earlier file's short lines stay under 1000 together.
    qint64 kept = 0;
    for (const QString& line : m.file_lines)
        kept += line.size();
    QVERIFY2(kept < 1000, qPrintable(QString::number(kept)));
    QCOMPARE(result_boxes(t)[0], QString("7.17"));
}

// Runs the tests without a GUI application. The .moc include after it is needed because a class
// with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(ModelFileOpenTest)
#include "test_model_file_open.moc"
