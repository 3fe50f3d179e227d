// halvane --batch design-band and bands --command design-band: their options,
// and small designs on the real nec2c (the search's quality is shown by
// bench/bench_band_optimum, not here).
#include "cli_testing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// The shared start of most command lines here; tests append options with + and may also put
// options before it. The centre of 14 to 14.35 is 14.175 MHz, the frequency the tests give
// --precalc, so the model before and the band belong together.
const QStringList kBand{"design-band", "--low", "14", "--high", "14.35"};

} // namespace

// Qt Test calls the slots in the order declared, initTestCase first, and runs a test once per row
// of the _data slot with its name. The tests share no state but kBand: they start the program
// themselves and judge it by its exit code, its output and what is left in the working folder.
class CliDesignBandTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void badOptionsExitWithUsage_data();
    void badOptionsExitWithUsage();
    void unusableSettingsFail_data();
    void unusableSettingsFail();
    void jsonOfASmallDesign();
    void csvAndTextOfTheSameDesign();
    void bandsOfTheirPresets();
    void asInstalledReadsAtTheTakeoffAngle();
};

// A failure here makes Qt Test leave out the other tests, so a machine without nec2c gives one
// plain reason instead of a failed design in test after test.
void CliDesignBandTest::initTestCase()
{
    if (real_solver().isEmpty())
        QFAIL("nec2c is not installed");
}

// The args column is the command line, the message column the complaint about it. String literals
// go into the message column as UTF-8 QStrings.
void CliDesignBandTest::badOptionsExitWithUsage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("no high edge") << QStringList{"design-band", "--low", "14"}
                                  << "design-band needs the band's edges: --low and --high (MHz).";
    // A decimal comma has to be refused, not read as far as the comma: 14 would then be both edges
    // of the band.
    QTest::newRow("edge not a number") << QStringList{"design-band", "--low", "14", "--high", "14,35"}
                                       << "The value \"14,35\" of --high is not a number.";
    // + binds tighter than <<, so the whole joined list goes into the args column and the text
    // after it into the message column.
    QTest::newRow("feed word") << kBand + QStringList{"--feed", "coax"} << "--feed is qw or direct, not \"coax\".";
    QTest::newRow("goal word") << kBand + QStringList{"--goal", "gain!"} << "--goal is fb or gain, not \"gain!\".";
    QTest::newRow("SWR not a number") << kBand + QStringList{"--swr", "2:1"}
                                      << "The value \"2:1\" of --swr is not a number.";
    QTest::newRow("section with a direct feed")
        << kBand + QStringList{"--feed", "direct", "--zq", "75"}
        << "--zq is the quarter-wave section's impedance; --feed direct has no section.";
    // No --goal is given, so the default fb holds, and that goal has no floor to set. With --goal
    // gain the same option is accepted, as csvAndTextOfTheSameDesign shows.
    QTest::newRow("floor without the gain goal")
        << kBand + QStringList{"--min-fb", "12"} << "--min-fb is the F/B floor of --goal gain.";
    // The low end of the budget's range; the row with 99999999999 tries the high end.
    QTest::newRow("budget zero") << kBand + QStringList{"--budget", "0"}
                                 << "The value \"0\" of --budget is not a whole number of at least 1.";
    QTest::newRow("save") << kBand + QStringList{"--save", "x.nec"}
                          << "--save cannot be used with design-band: it prints a design and changes no box.";
    // Refused instead of ignored, since a design printed after --ground would otherwise look as if
    // the ground had counted.
    QTest::newRow("ground without as installed")
        << kBand + QStringList{"--ground", "average"}
        << "--ground changes nothing for design-band without --as-installed: without it the band is designed in "
           "free space with lossless wire.";
    // The same rule reached by the other route, where design-band is the value of --command and
    // not the command itself.
    QTest::newRow("material for bands without as installed")
        << QStringList{"bands", "14.2", "--command", "design-band", "--material", "copper"}
        << "--material changes nothing for design-band without --as-installed: without it the band is designed in "
           "free space with lossless wire.";
    QTest::newRow("band option for another command")
        << QStringList{"fb-ref-all", "--low", "14"} << "--low is an option of design-band only.";
    // --director takes no value, so this row covers a bare switch where the row above has an
    // option with a number.
    QTest::newRow("director for an analysis")
        << QStringList{"sweep", "--director"} << "--director is an option of design-band only.";
    // One edge is enough to be refused. With bands the edges follow from the frequency: 14.2
    // stands for 14.0 to 14.35 MHz.
    QTest::newRow("edges with bands")
        << QStringList{"bands", "14.2", "--command", "design-band", "--high", "14.35"}
        << "--high cannot be used with bands: each frequency stands for the amateur band that holds it.";
    // 14.2 lies in the 20 m band but 14.5 is above its 14.35 MHz edge. The good frequency comes
    // first, so the check has to go on past it and name the one at fault.
    QTest::newRow("frequency in no band")
        << QStringList{"bands", "14.2", "14.5", "--command", "design-band"}
        << "The frequency 14.5 MHz lies in none of the amateur bands from 160 m to 6 m that design-band knows.";
    QTest::newRow("band option for bands of another command")
        << QStringList{"bands", "14.2", "--goal", "gain"}
        << "--goal is an option of bands only with --command design-band.";
    // The value is above 2147483647, the largest 32-bit int, so it must be caught before it is
    // narrowed. The message gives the real limit, which is far lower.
    QTest::newRow("budget beyond a whole int")
        << kBand + QStringList{"--budget", "99999999999"}
        << "The value \"99999999999\" of --budget is more than 1000000, the most candidates a search may evaluate.";
    QTest::newRow("points for bands of another command")
        << QStringList{"bands", "14.2", "--points", "5"}
        << "--points is an option of bands only with --command design-band.";
}

void CliDesignBandTest::badOptionsExitWithUsage()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    check_refused_as_bad_options(args, message);
}

// These options are well formed and allowed together; what is wrong is the value, or how it fits
// the band or the model.
void CliDesignBandTest::unusableSettingsFail_data()
{
    // A setting out of its range exits with 2, as sweep's do; a model that
    // does not fit the search (its radius, its height) with 1.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("exit_code");
    // Both numbers are usable alone and only their order is wrong. The message quotes the low edge
    // as given, here 14.35.
    QTest::newRow("edges the wrong way") << QStringList{"design-band", "--low", "14.35", "--high", "14"}
                                         << "The band's high edge must be above its low edge (14.35 MHz)." << 2;
    QTest::newRow("one point") << kBand + QStringList{"--points", "1"}
                               << "The band's points must be a whole number from 2 to 41 (its edges included)." << 2;
    // 0 must be refused as 1 is, not taken to mean that the default number of points is wanted.
    QTest::newRow("no points") << kBand + QStringList{"--points", "0"}
                               << "The band's points must be a whole number from 2 to 41 (its edges included)." << 2;
    QTest::newRow("Z0 0") << kBand + QStringList{"--z0", "0"} << "The cable's impedance Z0 must be above 0 Ω." << 2;
    // An SWR of 1 is a perfect match and the lowest there is, so the limit has to lie above it.
    QTest::newRow("SWR limit 1") << kBand + QStringList{"--swr", "1"} << "The SWR limit must be a number above 1." << 2;
    QTest::newRow("wire radius 0") << kBand + QStringList{"--radius", "0"} << "The wire radius must be above 0 m." << 1;
    // The largest reflector the search may try at 14.175 MHz: 0.14 x 1.15 x 300 / 14.175 = 3.407 m.
    QTest::newRow("loops reaching the ground")
        << kBand + QStringList{"--as-installed", "--ground", "average", "--height", "3"}
        << "At a height of 3 m the second loop (half side 3.407 m) would reach the ground: the boom must be more "
           "than 3.408 m up."
        << 1;
}

// Standard error must be the message and one line end, with nothing before or after it, and
// standard output must stay empty so that a script reading it gets no half result.
void CliDesignBandTest::unusableSettingsFail()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    QFETCH(int, exit_code);
    QTemporaryDir work;
    const BatchRun run = run_batch(args, work.path());
    QCOMPARE(run.exit_code, exit_code);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(QString::fromUtf8(run.err), message + '\n');
}

void CliDesignBandTest::jsonOfASmallDesign()
{
    // Pre-calc of 14.175 MHz is the model before, and the seed of the search.
    // Over 14.000-14.350 MHz it is structure 1 of the fixture deck
    // deck-structures-14.0-14.35.txt: nec2c gives 82.224 - j36.266 ohms and a
    // lowest F/B of 7.69 + 6.92 = 14.61 dB at 14.000 MHz.
    QTemporaryDir work;
    // --points is left out, so the band gets the default 7 points. The budget of 16 keeps the run
    // short and is still enough to compare the design with its seed.
    const BatchRun run =
        run_batch(QStringList{"--frequency", "14.175", "--precalc", "--json", "--budget", "16"} + kBand, work.path());
    QCOMPARE(run.exit_code, 0);
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(run.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(o.value("command").toString(), QString("design-band"));
    QCOMPARE(o.value("frequency").toDouble(), 14.175);
    QCOMPARE(o.value("radius").toDouble(), 0.001);
    // Without --feed and --goal: the window's defaults, named by their words.
    QCOMPARE(o.value("feed").toString(), QString("qw"));
    QCOMPARE(o.value("goal").toString(), QString("fb"));
    for (const char* key : {"driven", "second", "spacing", "spacing_wl", "lowest_fb", "lowest_gain", "highest_swr"})
        QVERIFY2(o.value(key).isDouble(), key);
    // The search spends its whole budget, so the count is exact and not just an upper limit.
    QCOMPARE(o.value("candidates").toInt(), 16);
    // Two runs for the candidates and one for the model before: 16 candidates in two runs means
    // that one run solves several of them.
    QCOMPARE(o.value("solver_runs").toInt(), 3);
    const QJsonArray points = o.value("points").toArray();
    QCOMPARE(points.size(), 7);
    // Start values that the first point replaces: anything finite is below HUGE_VAL, and an SWR is
    // at least 1.
    double lowest_fb = HUGE_VAL, highest_swr = 0;
    for (const QJsonValue& p : points) {
        for (const char* key : {"frequency", "resistance", "reactance", "swr", "forward_gain", "front_to_back"})
            QVERIFY2(p.toObject().value(key).isDouble(), key);
        lowest_fb = std::min(lowest_fb, p.toObject().value("front_to_back").toDouble());
        highest_swr = std::max(highest_swr, p.toObject().value("swr").toDouble());
    }
    QCOMPARE(points.first().toObject().value("frequency").toDouble(), 14.0);
    QCOMPARE(points.last().toObject().value("frequency").toDouble(), 14.35);
    // The summary must agree with the printed points, so it has to be the worst of them after the
    // same rounding. A summary rounded otherwise would fail here.
    QCOMPARE(o.value("lowest_fb").toDouble(), lowest_fb);
    QCOMPARE(o.value("highest_swr").toDouble(), highest_swr);
    // 2 is the SWR limit when --swr is not given. With the goal fb there is no F/B floor, so the
    // SWR alone decides.
    QCOMPARE(o.value("meets_limits").toBool(), highest_swr <= 2);
    QVERIFY(o.value("lowest_fb").toDouble() >= 14.61); // never worse than its seed

    // The model before is reported beside the design, over the same band. Its first point is the
    // low edge, 14.000 MHz, where the fixture's 82.224 ohms belong.
    const QJsonObject before = o.value("before").toObject();
    QCOMPARE(before.value("driven").toDouble(), 2.662);
    QCOMPARE(before.value("second").toDouble(), 2.812);
    QCOMPARE(before.value("spacing").toDouble(), 2.995);
    QCOMPARE(before.value("lowest_fb").toDouble(), 14.61);
    QCOMPARE(before.value("points").toArray().first().toObject().value("resistance").toDouble(), 82.224);
    // The solver ran in private folders: the working folder has no i.txt or o.txt.
    QCOMPARE(folder_entries(work.path()), QStringList());
}

void CliDesignBandTest::csvAndTextOfTheSameDesign()
{
    QTemporaryDir work;
    // The settings that the JSON test leaves at their defaults: direct feed, and gain as the goal
    // with an F/B floor.
    const QStringList args =
        kBand + QStringList{"--budget", "8", "--feed", "direct", "--goal", "gain", "--min-fb", "12"};
    const BatchRun csv = run_batch(args + QStringList{"--csv"}, work.path());
    const BatchRun text = run_batch(args, work.path());
    QCOMPARE(csv.exit_code, 0);
    QCOMPARE(text.exit_code, 0);
    // One row per point of the band. The design's own columns stand in the rows too, which is why
    // its sizes can be taken from the first one below.
    const QList<QHash<QString, QString>> rows = csv_records(csv.out);
    QCOMPARE(rows.size(), 7);
    // CSV gives the number in its short form, 14, where the title of the plain text has 14.000.
    QCOMPARE(rows.first().value("frequency"), QString("14"));
    QCOMPARE(rows.last().value("frequency"), QString("14.35"));
    QVERIFY(!rows.first().value("before_resistance").isEmpty());
    const QString out = QString::fromUtf8(text.out);
    QVERIFY2(out.startsWith("Design for Band: 14.000 to 14.350 MHz, 7 points; reflector; fed directly on 50 Ω; SWR "
                            "limit 2; goal: gain across the band with F/B at least 12 dB\n"),
             qPrintable(out));
    // Both print the same design.
    QVERIFY2(out.contains(
                 QStringLiteral("Design: driven half side %1 m, second half side %2 m, spacing %3 m")
                     .arg(rows.first().value("driven"), rows.first().value("second"), rows.first().value("spacing"))),
             qPrintable(out));
    QVERIFY(out.contains("Over the band: lowest F/B "));
    // Either ending is right: 8 candidates may be too few to meet both limits, and this test is
    // about the wording, not about how good the design is.
    QVERIFY(out.contains("It meets SWR at most 2 and F/B at least 12 dB at all 7 points.")
            || out.contains("No design found meets SWR at most 2 and F/B at least 12 dB at every point; this is the "
                            "closest: highest SWR "));
    QVERIFY(out.endsWith("8 candidates, 3 solver runs\n"));
}

void CliDesignBandTest::bandsOfTheirPresets()
{
    QTemporaryDir work;
    const BatchRun run = run_batch(
        {"bands", "14.2", "28.9", "--command", "design-band", "--budget", "4", "--director", "--json"}, work.path());
    QCOMPARE(run.exit_code, 0);
    // The parse error is not looked at: output that is no JSON gives an empty array, which the
    // size check then refuses.
    const QJsonArray bands = QJsonDocument::fromJson(run.out).object().value("bands").toArray();
    QCOMPARE(bands.size(), 2);
    QCOMPARE(bands[0].toObject().value("band").toString(), QString("20 m"));
    QCOMPARE(bands[0].toObject().value("low").toDouble(), 14.0);
    QCOMPARE(bands[0].toObject().value("high").toDouble(), 14.35);
    QCOMPARE(bands[1].toObject().value("band").toString(), QString("10 m"));
    QCOMPARE(bands[1].toObject().value("high").toDouble(), 29.7);
    for (const QJsonValue& band : bands) {
        const QJsonObject b = band.toObject();
        // A director is shorter than the driven loop, a reflector longer (2.812 against 2.662 m in
        // the JSON test), so this shows that --director reached both bands.
        QVERIFY(b.value("second").toDouble() < b.value("driven").toDouble()); // directors
        // The budget holds for each band by itself: two bands with a budget of 4 evaluate 4
        // candidates each, not 2.
        QCOMPARE(b.value("candidates").toInt(), 4);
        QVERIFY(b.value("lowest_fb").isDouble());
    }
    QCOMPARE(folder_entries(work.path()), QStringList());
}

void CliDesignBandTest::asInstalledReadsAtTheTakeoffAngle()
{
    // Over average ground at 21.164 m, Pre-calc's design for 14.175 MHz (the
    // model before and the band's seed) has its take-off angle at 14 degrees;
    // run --as-installed of that model reads its gain there too, so the band's
    // centre point of the model before must give the same numbers.
    const QStringList installed{"--frequency", "14.175", "--precalc",      "--ground", "average",
                                "--height",    "21.164", "--as-installed", "--json"};
    QTemporaryDir work;
    const BatchRun band = run_batch(installed + kBand + QStringList{"--budget", "4"}, work.path());
    QCOMPARE(band.exit_code, 0);
    const QJsonObject o = QJsonDocument::fromJson(band.out).object();
    // The height is rounded for show, 21.164 to 21.2 m.
    QCOMPARE(o.value("installation").toString(), QString("21.2 m over average ground, perfect wire"));
    QCOMPARE(o.value("gain_elevation").toDouble(), 14.0);
    QCOMPARE(o.value("solver_runs").toInt(), 4); // the take-off angle, two of candidates, the model before
    // The same options as the band's run, so that both read one model over one ground; a
    // difference between them would make the comparison below meaningless.
    const BatchRun run = run_batch(installed + QStringList{"run"}, work.path());
    QCOMPARE(run.exit_code, 0);
    const QJsonObject lone = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(lone.value("gain_elevation").toDouble(), 14.0);
    // The middle of the 7 points: the step is 0.35 / 6 MHz, so index 3 is 14 + 3 x 0.35 / 6 =
    // 14.175 MHz. The frequency is checked first, so a changed default number of points shows up
    // there.
    const QJsonObject centre = o.value("before").toObject().value("points").toArray().at(3).toObject();
    QCOMPARE(centre.value("frequency").toDouble(), 14.175);
    QCOMPARE(centre.value("forward_gain").toDouble(), lone.value("forward_gain").toDouble());
    QCOMPARE(centre.value("resistance").toDouble(), lone.value("resistance").toDouble());

    // Without --as-installed the band is designed in free space, and the output says so.
    const BatchRun free = run_batch(kBand + QStringList{"--budget", "2", "--json"}, work.path());
    const QJsonObject f = QJsonDocument::fromJson(free.out).object();
    // This has to hold before the next check means anything: a failed run would give an empty
    // object, which has no gain_elevation either.
    QCOMPARE(f.value("installation").toString(), QString("Free space, perfect wire"));
    // The key is left out, not set to 0, which could be taken for a gain read at the horizon.
    QVERIFY(!f.contains("gain_elevation"));
}

// A main with a QCoreApplication only, so the test needs no display.
QTEST_GUILESS_MAIN(CliDesignBandTest)
#include "test_cli_design_band.moc"
