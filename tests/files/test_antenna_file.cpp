/*
 * Antennas of several nested loops are saved as model files through a scripted file dialog and
 * opened again, and both sides are compared. A save starts from an Antenna and the session's
 * installation. An open returns the antenna and also sets the session's boxes, installation and
 * file name, so round trips read in a second session that holds nothing from the first. Refusals
 * arrive as CommandError: the tests check the message, then that the session or the folder is as
 * it was. The last test runs nec2c on a saved file and on the plain deck and compares the feeds.
 */
#include "antenna_testing.h"
#include "base/command_error.h"
#include "base/number_forms.h"
#include "files/antenna_file.h"
#include "files/open_file.h"
#include "files/save_file.h"
#include "model_file_testing.h"
#include "nec/antenna_deck.h"
#include "nec/report_parser.h"
#include "test_session.h"
#include "unwritable_files.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

// QFETCH and addColumn carry an Antenna in a QVariant, which needs this declaration at global
// scope, before the first use.
Q_DECLARE_METATYPE(Antenna)

namespace {

// The order must match the "boxes" column of the data rows, since the two lists are compared item
// by item.
const Box kInputBoxes[] = {Box::Text5, Box::Text6, Box::Text7, Box::Text9, Box::Text12};

QStringList input_boxes(const TestSession& t)
{
    QStringList texts;
    for (Box box : kInputBoxes)
        texts << t.session.box(box);
    return texts;
}

Installation over_average_ground(double height)
{
    Installation installation;
    installation.ground = Ground::Average;
    installation.height = height;
    installation.material = WireMaterial::Copper;
    return installation;
}

// Five bands of two loops nested on one spider, over a ground.
Antenna five_bands()
{
    Antenna a;
    a.radius = 0.0011;
    a.installation = over_average_ground(14.5);
    // Sides and positions are divided by the frequency, so each higher band fits inside the lower
    // ones: the reflector's half side falls from 40.1 / 14.175 = 2.829 m to 40.1 / 28.5 = 1.407 m,
    // and its distance behind the driven loop from 2.236 m to 1.112 m. These quotients also have
    // long decimals, which exercise the rounding in the file.
    const double frequencies[] = {14.175, 18.118, 21.225, 24.94, 28.5};
    for (double f : frequencies)
        a.bands << AntennaBand{f, {{LoopRole::Reflector, 40.1 / f, -31.7 / f}, {LoopRole::Driven, 38.05 / f, 0}}};
    return a;
}

// Three loops of each of two bands, the second band's director off the grid of round numbers.
Antenna two_bands_of_three()
{
    Antenna a = two_bands();
    // This side has 14 significant digits and passes through the file unchanged. The position
    // 1.3333333333333333 below has 17 and comes back as 1.33333333333333, which is why
    // expectations go through as_written.
    a.bands[0].loops << QuadLoop{LoopRole::Director, 2.5501234567891, 2.2};
    a.bands[1].loops << QuadLoop{LoopRole::Director, 1.7, 1.3333333333333333};
    return a;
}

// The antenna as its file holds it: every number to 15 significant digits.
Antenna as_written(Antenna antenna)
{
    // Going to text and back yields the very double that reading the file yields, so the
    // comparison can be exact. Band frequencies and the installation are not rounded here: test
    // values for them must fit in 15 digits.
    const auto written = [](double value) { return number_from_text(general_text(value)); };
    antenna.radius = written(antenna.radius);
    for (AntennaBand& band : antenna.bands)
        for (QuadLoop& loop : band.loops) {
            loop.half_side = written(loop.half_side);
            loop.position = written(loop.position);
        }
    return antenna;
}

// Copies the antenna's installation into the session first, so that the session and the antenna
// agree when save_file runs. Returns the window caption; a CommandError passes through to the
// caller.
std::optional<QString> save_antenna(TestSession& t, const Antenna& antenna, const QString& name)
{
    t.session.installed.installation = antenna.installation;
    ScriptedDialog dialog{t.path(name)};
    return save_file(t.session, dialog.chooser(), antenna);
}

std::optional<OpenedFile> open_path(TestSession& t, const QString& path)
{
    ScriptedDialog dialog{path};
    return open_model_file(t.session, dialog.chooser());
}

// Turns a refused open into its message. An empty string means that no CommandError came, so
// callers must compare with a text that is not empty.
QString failure_of_open(TestSession& t, const QString& path)
{
    try {
        open_path(t, path);
    } catch (const CommandError& error) {
        return error.message();
    }
    return {};
}

QStringList lines_of(const QByteArray& bytes)
{
    // A file that ends in a line break splits into one empty piece too many: "CE\r\n" gives "CE"
    // and "". That last piece is dropped so that the list can be compared with a deck's lines;
    // empty lines elsewhere stay.
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class AntennaFileTest : public QObject {
    Q_OBJECT
private slots:
    void savedAntennaOpensAsTheSameAntenna_data();
    void savedAntennaOpensAsTheSameAntenna();
    void loopsAreNamedInCommentLinesBeforeCe();
    void theTwoElementModelKeepsItsOwnFile();
    void fileWhoseCommentsDoNotMatchItsWiresIsRefused_data();
    void fileWhoseCommentsDoNotMatchItsWiresIsRefused();
    void antennaWithAProblemIsNotSaved();
    void failedWriteKeepsTheOldFileAndSaysWhy();
    void nec2cReadsTheSavedFileAsTheDeck();
};

void AntennaFileTest::savedAntennaOpensAsTheSameAntenna_data()
{
    QTest::addColumn<Antenna>("antenna");
    QTest::addColumn<QStringList>("boxes"); // what the boxes show after Open: l, lp, s, f, radius
    // The boxes show the first band alone: the driven loop's half side, the reflector's half side
    // and the distance between the two, then frequency and radius. A director or a second band
    // leaves them as they are.
    QTest::newRow("three loops of one band")
        << three_loops() << QStringList{"2.6600", "2.7700", "2.4000", "14.175", ".0010"};
    QTest::newRow("two bands in free space")
        << two_bands() << QStringList{"2.6600", "2.8100", "2.5000", "14.175", ".0010"};
    QTest::newRow("two bands over a ground")
        << two_bands(over_average_ground(12.25)) << QStringList{"2.6600", "2.8100", "2.5000", "14.175", ".0010"};
    QTest::newRow("two bands of three loops, to 15 digits")
        << two_bands_of_three() << QStringList{"2.6600", "2.8100", "2.5000", "14.175", ".0010"};
    const Antenna five = five_bands();
    // The spacing is expected as 31.7 / 14.175 without a sign, although the reflector's position
    // is negative. The quotients do not end within a few decimals, so the boxes are expected to
    // hold all 15 digits.
    QTest::newRow("five bands over a ground")
        << five
        << QStringList{QString::number(38.05 / 14.175, 'g', 15), QString::number(40.1 / 14.175, 'g', 15),
                       QString::number(31.7 / 14.175, 'g', 15), "14.175", ".0011"};
}

void AntennaFileTest::savedAntennaOpensAsTheSameAntenna()
{
    QFETCH(Antenna, antenna);
    QFETCH(QStringList, boxes);
    // Writer and reader are separate sessions, so whatever the reader shows must have come from
    // the file.
    TestSession writer;
    QCOMPARE(save_antenna(writer, antenna, "nested.nec"), std::optional<QString>("Brennick - nested.nec"));

    TestSession reader;
    const std::optional<OpenedFile> opened = open_path(reader, writer.path("nested.nec"));
    QVERIFY(opened);
    QCOMPARE(opened->caption, QString("Brennick - nested.nec"));
    // Every band, role, side, position, the radius and the installation.
    QCOMPARE(opened->antenna, as_written(antenna));
    QCOMPARE(reader.session.installed.installation, antenna.installation);
    QCOMPARE(input_boxes(reader), boxes);
    QCOMPARE(reader.session.m.necfilename, writer.path("nested.nec"));

    // Saved again as opened, it opens as the same antenna once more.
    TestSession again;
    // No as_written is needed for this second round: a number already rounded to 15 digits gives
    // the same text and the same double again. A difference here would mean that values drift with
    // each save.
    QVERIFY(save_antenna(again, opened->antenna, "again.nec"));
    const std::optional<OpenedFile> reopened = open_path(again, again.path("again.nec"));
    QVERIFY(reopened);
    QCOMPARE(reopened->antenna, opened->antenna);
}

void AntennaFileTest::loopsAreNamedInCommentLinesBeforeCe()
{
    TestSession t;
    QVERIFY(save_antenna(t, two_bands_of_three(), "nested.nec"));
    const QStringList lines = lines_of(t.read("nested.nec"));
    // Eight lines come before the wires: the title, one line for each of the 2 x 3 loops in the
    // order of the antenna's lists, and CE.
    QCOMPARE(lines.mid(0, 8),
             (QStringList{"CM 3 el quad", "CM halvane loop band 14.175 reflector", "CM halvane loop band 14.175 driven",
                          "CM halvane loop band 14.175 director", "CM halvane loop band 21.225 reflector",
                          "CM halvane loop band 21.225 driven", "CM halvane loop band 21.225 director", "CE"}));
    // The rest is the deck of the antenna fed on its first band.
    Antenna antenna = two_bands_of_three();
    // The deck has two lines before its first wire where the file has eight, so mid(2) and mid(8)
    // both start at the first GW card.
    QCOMPARE(lines.mid(8), antenna_deck(antenna, band_observation(antenna, 0)).mid(2));
}

void AntennaFileTest::theTwoElementModelKeepsItsOwnFile()
{
    // The document of the boxes' two loops: Save writes the model file as it always has.
    TestSession plain;
    // set_dimensions takes l, lp, s, f and radius, while QuadDesign below takes f and radius
    // first. Both calls must describe the same antenna or the comparison of the files means
    // nothing.
    set_dimensions(plain.session.m, 2.6671, 2.8165, 3.0005, 14.15, 0.001);
    ScriptedDialog first{plain.path("plain.nec")};
    QVERIFY(save_file(plain.session, first.chooser()));

    TestSession with_document;
    set_dimensions(with_document.session.m, 2.6671, 2.8165, 3.0005, 14.15, 0.001);
    ScriptedDialog second{with_document.path("plain.nec")};
    QVERIFY(save_file(with_document.session, second.chooser(),
                      antenna_of(QuadDesign(14.15, 0.001, 2.6671, 2.8165, 3.0005))));
    // The save with an antenna must give the same bytes as the save without one. The next check
    // ties both to fixed lines, so they cannot change together unnoticed.
    QCOMPARE(with_document.read("plain.nec"), plain.read("plain.nec"));
    QCOMPARE(plain.read("plain.nec"), joined_lines(saved_model_lines()));

    // Opened, it gives the boxes' model as the one-band antenna.
    TestSession reader;
    const std::optional<OpenedFile> opened = open_path(reader, plain.path("plain.nec"));
    QVERIFY(opened);
    QCOMPARE(opened->antenna, antenna_of(QuadDesign(14.15, 0.001, 2.6671, 2.8165, 3.0005)));
}

void AntennaFileTest::fileWhoseCommentsDoNotMatchItsWiresIsRefused_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("cause");
    // Five comments are left of six, so 5 x 4 = 20 cards are expected against the 6 x 4 = 24 that
    // the file holds.
    QTest::newRow("a loop's comment missing")
        << "CM halvane loop band 21.225 director\r\n"
        << ""
        << "its 5 loop comment lines need 20 GW cards, four a loop, but it holds 24.";
    QTest::newRow("a role no loop has")
        << "14.175 director"
        << "14.175 trap"
        << "its line 4 (CM halvane loop band 14.175 trap) is not of the form \"CM halvane loop band <MHz> "
           "<reflector, driven or director>\".";
    QTest::newRow("no frequency") << "band 14.175 reflector"
                                  << "band reflector"
                                  << "its line 2 (CM halvane loop band reflector) is not of the form \"CM halvane "
                                     "loop band <MHz> <reflector, driven or director>\".";
    QTest::newRow("a comment after CE")
        << "CM halvane loop band 21.225 director\r\nCE\r\n"
        << "CE\r\nCM halvane loop band 21.225 director\r\n"
        << "its line 8 (CM halvane loop band 21.225 director) describes a loop after the CE card that ends the "
           "comments.";
    QTest::newRow("a wire moved off its square")
        << "GW 15,11,-1.7 ,-1.87 ,"
        << "GW 15,11,-1.6 ,-1.87 ,"
        << "its wires of tags 13 to 16 are not the square loop across the boom that its line 5 describes, centred "
           "at the first loop's height with its radius.";
    // The edited comment is well formed and its wires still make a square, so this row gets past
    // the reading of lines and wires and is refused for the antenna as a whole.
    QTest::newRow("a second driven loop")
        << "band 21.225 director"
        << "band 21.225 driven"
        << "the antenna it describes cannot be modelled: band 2 (21.225 MHz) has 2 driven loops: a band needs "
           "exactly one, where it is fed.";
    QTest::newRow("wires out of order") << "GW 2,11,"
                                        << "GW 3,11,"
                                        << "its line 10 (GW 3,11,-2.5 , 2.81 , …) is a wire of tag 3 where the "
                                           "loops' wires need tag 2.";
}

void AntennaFileTest::fileWhoseCommentsDoNotMatchItsWiresIsRefused()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, cause);
    TestSession writer;
    QVERIFY(save_antenna(writer, two_bands_of_three(), "nested.nec"));
    QByteArray bytes = writer.read("nested.nec");
    // If the text were not in the file, the replacement would do nothing and the row would test an
    // unedited file. A change of the number format in the writer shows up here first.
    QVERIFY2(bytes.contains(from.toLatin1()), qPrintable(from));
    bytes.replace(from.toLatin1(), to.toLatin1());
    writer.write("edited.nec", bytes);

    TestSession reader;
    // The reader gets values of its own beforehand, so an open that applied part of the file
    // before refusing it would be seen in the checks at the end.
    set_dimensions(reader.session.m, 2.6671, 2.8165, 3.0005, 14.15, 0.001);
    reader.session.set_box(Box::Text5, "2.6671");
    const QStringList boxes_before = input_boxes(reader);
    // A cause with an ellipsis gives the failure's start and end.
    const QString failure = failure_of_open(reader, writer.path("edited.nec"));
    const QString expected = "The model file " + writer.path("edited.nec") + " could not be opened: " + cause;
    // Without an ellipsis the list has a single part, first and last alike, and the failure must
    // start and end with the whole expected text.
    const QStringList parts = expected.split(QChar(0x2026));
    QVERIFY2(failure.startsWith(parts.first()) && failure.endsWith(parts.last()), qPrintable(failure));
    // Nothing changed.
    QCOMPARE(input_boxes(reader), boxes_before);
    QCOMPARE(reader.session.m.l, 2.6671);
    QVERIFY(reader.session.m.necfilename.isEmpty());
    QCOMPARE(reader.session.installed.installation, Installation());
}

void AntennaFileTest::antennaWithAProblemIsNotSaved()
{
    TestSession t;
    Antenna touching = two_bands();
    // Both driven loops then have a half side of 2.66 m in the same plane, so their wires
    // coincide.
    touching.bands[1].loops[1].half_side = 2.66; // the 15 m driven loop on the 20 m one
    // The dialog has a path ready, so a missing file cannot be put down to a cancelled dialog.
    ScriptedDialog dialog{t.path("nested.nec")};
    try {
        save_file(t.session, dialog.chooser(), touching);
        QFAIL("an antenna whose loops touch was saved");
    } catch (const CommandError& error) {
        QVERIFY2(error.message().startsWith("The antenna cannot be saved: the driven loop of the 14.175 MHz band "
                                            "and the driven loop of the 21.225 MHz band touch"),
                 qPrintable(error.message()));
    }
    QVERIFY(dialog.requests.isEmpty()); // stopped before the dialog
    QVERIFY(!QFile::exists(t.path("nested.nec")));
}

void AntennaFileTest::failedWriteKeepsTheOldFileAndSaysWhy()
{
    TestSession t;
    const QByteArray old_content = "CM my old model\r\nEN\r\n";
    t.write("kept.nec", old_content);
    QString failure;
    {
        // The inner block keeps the limit to the save alone, so the checks that follow run outside
        // it.
        FileSizeLimit limit(300); // the antenna's file is well over 2 kB
        QVERIFY(limit.ok());
        try {
            save_antenna(t, two_bands_of_three(), "kept.nec");
        } catch (const CommandError& error) {
            failure = error.message();
        }
    }
    QCOMPARE(failure,
             "The model file " + t.path("kept.nec")
                 + " could not be saved: only part of it could be written (file too large); the disk may "
                   "be full.");
    QCOMPARE(t.read("kept.nec"), old_content);
    // The folder must hold the old file and nothing else: a partly written file left beside it
    // would fail here.
    QCOMPARE(QDir(t.dir.path()).entryList(QDir::Files), QStringList{"kept.nec"});
    QVERIFY(t.session.m.necfilename.isEmpty());
}

void AntennaFileTest::nec2cReadsTheSavedFileAsTheDeck()
{
    // A missing solver fails the test instead of skipping it, so a run without nec2c cannot pass
    // unnoticed.
    if (real_solver().isEmpty())
        QFAIL("nec2c is not installed");
    // The comment lines change nothing for a solver: the saved file gives the
    // report of the antenna's own deck.
    const Antenna antenna = two_bands(over_average_ground(12.25));
    TestSession t;
    QVERIFY(save_antenna(t, antenna, "nested.nec"));
    Observation observation = band_observation(antenna, 0);
    observation.cuts = {upper_vertical_plane_cut()};
    t.write("deck.nec", joined_lines(antenna_deck(antenna, observation)));

    QList<FrequencyBlock> blocks;
    // The saved file runs first, so blocks[0] is its report and blocks[1] the deck's. Both run in
    // the session's folder, where the bare file names are found.
    for (const QString name : {"nested", "deck"}) {
        QProcess nec;
        nec.setWorkingDirectory(t.dir.path());
        nec.start(real_solver(), {"-i", name + ".nec", "-o", name + ".out"});
        QVERIFY(nec.waitForFinished(20000));
        QCOMPARE(nec.exitCode(), 0);
        const QList<FrequencyBlock> report = parse_report(t.read(name + ".out"));
        // The deck asks for one frequency, so one block is expected; has_feed must hold before its
        // resistance and reactance mean anything.
        QCOMPARE(report.size(), 1);
        QVERIFY(report.front().has_feed);
        blocks << report.front();
    }
    QCOMPARE(blocks[0].resistance, blocks[1].resistance);
    QCOMPARE(blocks[0].reactance, blocks[1].reactance);
    // A nested 20 m quad fed on 20 m over ground: a feed near its usual 100-odd ohms.
    QVERIFY2(blocks[0].resistance > 20 && blocks[0].resistance < 400,
             qPrintable(QString::number(blocks[0].resistance)));
}

QTEST_GUILESS_MAIN(AntennaFileTest)
#include "test_antenna_file.moc"
