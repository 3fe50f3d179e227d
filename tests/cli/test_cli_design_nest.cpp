// halvane --batch design-nest: its options, and small designs on the real
// nec2c (the design's parts are tested in tests/nest).
#include "cli_testing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Parses what a --json run printed. Broken JSON gives an empty object, and so does a document
// whose top level is an array, so callers need no check of their own: fields missing from an empty
// object read as "", 0 or an empty array, and the first QCOMPARE on a name or a size then fails.
QJsonObject json_of(const BatchRun& run)
{
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(run.out, &error).object();
    return error.error == QJsonParseError::NoError ? object : QJsonObject();
}

} // namespace

// Runs the program as a child process and judges it by its exit code, output and error text. The
// refusals are a table of arguments and exact sentences. The designs search with nec2c under a
// small --budget, so the tests check order, signs and the presence of numbers rather than the
// gains a search happens to reach.
class CliDesignNestTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void badOptionsExitWithUsage_data();
    void badOptionsExitWithUsage();
    void jsonOfTwoBands_data();
    void jsonOfTwoBands();
    void textNamesTheLoopNearResonance();
    void designBandOfThreeElements();
};

void CliDesignNestTest::initTestCase()
{
    // QtTest runs no test function after a failure here, so a missing solver shows as one clear
    // message instead of a failed design in each test.
    if (real_solver().isEmpty())
        QFAIL("nec2c is not installed");
}

void CliDesignNestTest::badOptionsExitWithUsage_data()
{
    // The sentences are compared as they stand here, so rewording a message in the program means
    // changing its row too.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("no bands") << QStringList{"design-nest"}
                              << "design-nest needs --bands: the design frequencies in MHz, comma separated, or a "
                                 "preset (20/15/10, 20/17/15/12/10).";
    // 14.175 lies in the 20 m band and passes; the message must name the other entry, 16, which no
    // amateur band holds.
    QTest::newRow("no amateur band") << QStringList{"design-nest", "--bands", "14.175,16"}
                                     << "No amateur band holds 16 MHz of --bands: give the band's edges as LOW-HIGH.";
    QTest::newRow("not a band") << QStringList{"design-nest", "--bands", "14.175,x"}
                                << "The band \"x\" of --bands is neither a frequency in MHz nor LOW-HIGH.";
    QTest::newRow("six elements") << QStringList{"design-nest", "--bands", "20/15/10", "--elements", "6"}
                                  << "The value \"6\" of --elements is not a whole number from 2 to 5.";
    QTest::newRow("unused word") << QStringList{"design-nest", "--bands", "20/15/10", "--unused", "floating"}
                                 << "--unused is open, shorted or terminated, not \"floating\".";
    QTest::newRow("spreaders word") << QStringList{"design-nest", "--bands", "20/15/10", "--spreaders", "bent"}
                                    << "--spreaders is sloping or straight, not \"bent\".";
    QTest::newRow("feed word") << QStringList{"design-nest", "--bands", "20/15/10", "--feed", "gamma"}
                               << "--feed is qw, direct or auto, not \"gamma\".";
    // --low belongs to design-band, as the last test uses it. For a nest the message has to point
    // to --bands and --feed instead.
    QTest::newRow("edges of one band") << QStringList{"design-nest", "--bands", "20/15/10", "--low", "14"}
                                       << "--low is not an option of design-nest: --bands gives the bands, and each "
                                          "band's feed is chosen with --feed.";
    // A single frequency stands for a band centred on it that reaches to the nearer edge of its
    // amateur band. For 14.2 the nearer edge is 14.35, 0.15 away, so the band runs from 14.05 to
    // 14.35, as the message says, and lies inside the 14.0-14.35 given before it.
    QTest::newRow("overlapping bands") << QStringList{"design-nest", "--bands", "14.0-14.35,14.2"}
                                       << "The bands 14 to 14.35 MHz and 14.05 to 14.35 MHz overlap: each loop is "
                                          "cut for one band.";
    QTest::newRow("a nest's option elsewhere")
        << QStringList{"fb-ref-all", "--unused", "open"} << "--unused is an option of design-nest only.";
    // Three elements are valid for design-band, as the last test shows; it is the pair with
    // --director that contradicts itself, since that option chooses what the second of two loops
    // is.
    QTest::newRow("director with directors")
        << QStringList{"design-band", "--low", "14", "--high", "14.35", "--elements", "3", "--director"}
        << "--director makes the second of two loops a director; with --elements 3 the band has a reflector and "
           "directors already.";
    QTest::newRow("elements of a sweep") << QStringList{"sweep", "--elements", "3"}
                                         << "--elements is an option of design-nest only.";
    QTest::newRow("csv") << QStringList{"design-nest", "--bands", "20/15/10", "--csv"}
                         << "--csv cannot be used with design-nest: it prints a design and changes no box.";
}

void CliDesignNestTest::badOptionsExitWithUsage()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    check_refused_as_bad_options(args, message);
}

// The first row passes no choices and so pins the defaults: terminated feeds, sloping spreaders
// and two elements. The second sets each of these to something else and also fixes the feed.
void CliDesignNestTest::jsonOfTwoBands_data()
{
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QString>("unused");
    QTest::addColumn<QString>("spreaders");
    QTest::addColumn<int>("elements");
    QTest::newRow("defaults") << QStringList{} << "terminated"
                              << "sloping" << 2;
    QTest::newRow("open, straight, three elements")
        << QStringList{"--unused", "open", "--spreaders", "straight", "--elements", "3", "--feed", "qw"} << "open"
        << "straight" << 3;
}

void CliDesignNestTest::jsonOfTwoBands()
{
    QFETCH(QStringList, choices);
    QFETCH(QString, unused);
    QFETCH(QString, spreaders);
    QFETCH(int, elements);
    QTemporaryDir dir;
    // The two ways of writing a band are mixed on purpose. 14.175 is the middle of the 20 m band
    // and must widen to 14.0 and 14.35, while the edges 21.0-21.45 must give the design frequency
    // (21.0 + 21.45) / 2 = 21.225.
    const BatchRun run = run_batch(
        QStringList{"--radius", "0.002", "design-nest", "--bands", "14.175,21.0-21.45", "--budget", "24", "--json"}
            + choices,
        dir.path());
    // On failure the program's own error text becomes the test's message.
    QVERIFY2(run.finished && run.exit_code == 0, run.err.constData());
    const QJsonObject o = json_of(run);
    QCOMPARE(o["command"].toString(), QString("design-nest"));
    QCOMPARE(o["radius"].toDouble(), 0.002);
    QCOMPARE(o["unused"].toString(), unused);
    QCOMPARE(o["spreaders"].toString(), spreaders);
    QCOMPARE(o["elements"].toInt(), elements);
    const QJsonArray bands = o["bands"].toArray();
    QCOMPARE(bands.size(), 2);
    QCOMPARE(bands[0]["low"].toDouble(), 14.0);
    QCOMPARE(bands[0]["high"].toDouble(), 14.35);
    QCOMPARE(bands[1]["frequency"].toDouble(), 21.225);
    // Kept for both bands beyond the loop, because the spreaders' shape shows only when one band's
    // positions are compared with the other's.
    QList<double> positions[2];
    for (int b = 0; b < 2; ++b) {
        const QJsonObject band = bands[b].toObject();
        const QJsonArray loops = band["loops"].toArray();
        QCOMPARE(loops.size(), elements);
        QCOMPARE(loops[0]["role"].toString(), QString("reflector"));
        QCOMPARE(loops[1]["role"].toString(), QString("driven"));
        // The driven loops' plane stays with straight spreaders; on sloping ones each band has a place of its own.
        if (spreaders == "straight")
            QCOMPARE(loops[1]["position"].toDouble(), 0.0);
        // Loops are listed from the back of the antenna to the front, so positions must rise
        // strictly; two elements of a band at the same place would fail.
        for (int k = 0; k < elements; ++k) {
            positions[b] << loops[k]["position"].toDouble();
            if (k > 0)
                QVERIFY(loops[k]["position"].toDouble() > loops[k - 1]["position"].toDouble());
        }
        const QJsonObject feed = band["feed"].toObject();
        if (choices.contains("qw"))
            QCOMPARE(feed["kind"].toString(), QString("qw"));
        // A quarter-wave section has to be one of these cable impedances. A direct feed passes
        // before zq is looked at, since it has no section.
        const QList<double> cables{50, 75, 93};
        QVERIFY(feed["kind"] == "direct" || cables.contains(feed["zq"].toDouble()));
        // No --points is given, so three is the default number of frequencies per band.
        QCOMPARE(band["points"].toArray().size(), 3);
        QVERIFY(band["lowest_fb"].isDouble());
        // "before" carries the same figures for comparison with the result, over the same number
        // of points.
        QVERIFY(band["before"]["lowest_fb"].isDouble());
        QVERIFY(band["before"]["points"].toArray().size() == 3);
        QVERIFY(band["reflector_alone"].isDouble());
    }
    // Straight spreaders hold each element's loops in one plane; sloping ones do not.
    QCOMPARE(positions[0] == positions[1], spreaders == "straight");
    // Both counts must be above zero: a design reported without trying a candidate or calling the
    // solver fails here.
    QVERIFY(o["candidates"].toInt() > 0);
    QVERIFY(o["solver_runs"].toInt() > 0);
}

void CliDesignNestTest::textNamesTheLoopNearResonance()
{
    // The 20 m driven loop is about three half wavelengths around at 15 m:
    // the text names it and gives the 15 m band for every choice of feed.
    QTemporaryDir dir;
    // A loop about one wavelength around at 14.175 MHz is two half wavelengths there, and at
    // 21.225 MHz it is 2 x 21.225 / 14.175 = 2.99, close enough to three to be named.
    const BatchRun run =
        run_batch({"design-nest", "--bands", "14.175,21.225", "--budget", "16", "--unused", "shorted"}, dir.path());
    QVERIFY2(run.finished && run.exit_code == 0, run.err.constData());
    const QString text = QString::fromUtf8(run.out);
    QVERIFY2(text.contains("the other bands' driven loops shorted"), qPrintable(text));
    // The chosen state of the feeds, shorted, comes first and the other two follow. The percentage
    // and the ratios are left open to any number, because they depend on the solver and on how far
    // the search got.
    QRegularExpression near("Near resonance: the driven loop of the 14.175 MHz band is 3 half wavelengths around at "
                            "21.225 MHz \\([-0-9.]+ %\\); that band with the unused feeds shorted lowest F/B [-0-9.]+ "
                            "dB, open lowest F/B [-0-9.]+ dB, terminated lowest F/B [-0-9.]+ dB\\.");
    QVERIFY2(near.match(text).hasMatch(), qPrintable(text));
}

void CliDesignNestTest::designBandOfThreeElements()
{
    // One band of three elements on the feed given: a reflector behind, the
    // driven loop at 0 and a smaller director ahead, the 93 ohm section kept.
    QTemporaryDir dir;
    // --zq alone asks for the quarter-wave section; no --feed is given, yet the kind must come
    // back as "qw" with 93 ohms unchanged by the search.
    const BatchRun run = run_batch({"design-band", "--low", "14", "--high", "14.35", "--elements", "3", "--points", "3",
                                    "--zq", "93", "--budget", "30", "--json"},
                                   dir.path());
    QVERIFY2(run.finished && run.exit_code == 0, run.err.constData());
    const QJsonObject o = json_of(run);
    QCOMPARE(o["elements"].toInt(), 3);
    const QJsonArray bands = o["bands"].toArray();
    QCOMPARE(bands.size(), 1);
    QCOMPARE(bands[0]["feed"]["kind"].toString(), QString("qw"));
    QCOMPARE(bands[0]["feed"]["zq"].toDouble(), 93.0);
    const QJsonArray loops = bands[0]["loops"].toArray();
    QCOMPARE(loops.size(), 3);
    QCOMPARE(loops[2]["role"].toString(), QString("director"));
    // Positions are measured from the driven loop, so the signs tell behind from ahead.
    QVERIFY(loops[0]["position"].toDouble() < 0);
    QVERIFY(loops[2]["position"].toDouble() > 0);
    // The sizes must fall from back to front: reflector, driven loop, director. A search that let
    // the two outer loops trade roles would fail here even with the right labels.
    QVERIFY(loops[2]["half_side"].toDouble() < loops[1]["half_side"].toDouble());
    QVERIFY(loops[0]["half_side"].toDouble() > loops[1]["half_side"].toDouble());
}

// No window system is needed. The .moc include below has to stay, since the class with Q_OBJECT is
// declared in this .cpp and not in a header.
QTEST_GUILESS_MAIN(CliDesignNestTest)
#include "test_cli_design_nest.moc"
