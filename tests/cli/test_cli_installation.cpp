// The installation on the command line: its options and their checks, the
// take-off figures of pattern --json, --as-installed, and the installation
// carried through --save and --open.
#include "cli_testing.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// FB Ref All's model at 14.175 MHz; one wavelength is 21.164 m.
const QStringList kModel = {"--frequency", "14.175",           "--driven",  "2.66249558459968",
                            "--second",    "2.80956068493999", "--spacing", "2.995"};

// Output that does not parse gives an empty object. A check that a key is absent would pass on it,
// so such a check needs one before it that shows the run itself was good, such as its exit code or
// a known value.
QJsonObject json_of(const BatchRun& run)
{
    return QJsonDocument::fromJson(run.out).object();
}

} // namespace

// Follows the installation (ground, height and wire material) from the command line through the
// program. Bad values are refused first, then heights at which a loop would touch the ground. The
// middle tests run nec2c and compare figures with and without the installation, since a design
// command uses it only with --as-installed. The last two send it through a saved file and through
// the bands command. Most runs start from kModel, so their expected gains and half sides belong to
// that one antenna.
class CliInstallationTest : public QObject {
    Q_OBJECT
private slots:
    void badOptionsExitWithUsage_data();
    void badOptionsExitWithUsage();
    void loopBelowGroundFailsTheRun_data();
    void loopBelowGroundFailsTheRun();
    void unusedInstallationThatDoesNotFitIsRefused();
    void patternGivesTheTakeoffFigures();
    void commandAsInstalledReadsAtTheTakeoffAngle();
    void searchesStayAboveALowGround_data();
    void searchesStayAboveALowGround();
    void installationGoesThroughAFile();
    void bandsHandTheInstallationOn();
};

// The rows cover unknown words, options that need or exclude one another, and numbers out of
// range. Where two options belong together, the one not being tested has a usable value, so only
// one thing is wrong at a time.
void CliInstallationTest::badOptionsExitWithUsage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown ground") << QStringList{"--ground", "clay", "run"}
                                    << "Unknown ground \"clay\": --ground takes free, perfect, very-poor, poor, "
                                       "average, good, very-good, fresh-water, salt-water, custom.";
    QTest::newRow("custom without sigma") << QStringList{"--ground", "custom", "--epsilon", "10", "run"}
                                          << "--ground custom needs both --epsilon and --sigma.";
    QTest::newRow("epsilon without custom") << QStringList{"--ground", "poor", "--epsilon", "10", "run"}
                                            << "--epsilon and --sigma go with --ground custom only.";
    QTest::newRow("epsilon below 1")
        << QStringList{"--ground", "custom", "--epsilon", "0.5", "--sigma", "0.01", "run"}
        << "The ground's relative permittivity εr must be at least 1 (it is 0.5): no ground is less than a vacuum.";
    // The equals sign keeps the minus inside the option's own word; the negative heights below are
    // written the same way.
    QTest::newRow("negative sigma") << QStringList{"--ground", "custom", "--epsilon", "10", "--sigma=-0.01", "run"}
                                    << "The ground's conductivity σ must not be negative (it is -0.01 S/m).";
    QTest::newRow("sigma letters") << QStringList{"--ground", "custom", "--epsilon", "10", "--sigma", "wet", "run"}
                                   << "The value \"wet\" of --sigma is not a number.";
    QTest::newRow("negative height") << QStringList{"--ground", "average", "--height=-3", "pattern"}
                                     << "The value -3 of --height is negative: it is the boom's height above the "
                                        "ground.";
    QTest::newRow("height letters") << QStringList{"--height", "ten", "run"}
                                    << "The value \"ten\" of --height is not a number.";
    // The text is well formed, but 1e999 is beyond the largest double, about 1.8e308. It must be
    // refused like letters and not taken as infinity.
    QTest::newRow("height 1e999") << QStringList{"--height", "1e999", "run"}
                                  << "The value \"1e999\" of --height is not a number.";
    QTest::newRow("unknown ground model") << QStringList{"--ground-model", "exact", "run"}
                                          << "Unknown ground model \"exact\": --ground-model takes reflection or "
                                             "sommerfeld.";
    QTest::newRow("unknown material") << QStringList{"--material", "gold", "run"}
                                      << "Unknown material \"gold\": --material takes perfect, copper, aluminium, "
                                         "custom.";
    QTest::newRow("conductivity without custom") << QStringList{"--material", "copper", "--conductivity", "5e7", "run"}
                                                 << "--conductivity goes with --material custom only.";
    QTest::newRow("zero conductivity") << QStringList{"--material", "custom", "--conductivity", "0", "run"}
                                       << "The wire's conductivity must be above 0 S/m (it is 0).";
    // The analysis commands always use the installation, so the option would say nothing there; it
    // is refused instead of ignored.
    QTest::newRow("as installed with an analysis")
        << QStringList{"--as-installed", "pattern"}
        << "--as-installed is for the design commands: pattern analyses the installation as it is.";
    // Here the option stands after the command and its argument, and the command is bands: the
    // same check has to apply there too.
    QTest::newRow("bands, unknown ground") << QStringList{"bands", "14.15", "--ground", "sand"}
                                           << "Unknown ground \"sand\": --ground takes free, perfect, very-poor, "
                                              "poor, average, good, very-good, fresh-water, salt-water, custom.";
}

void CliInstallationTest::badOptionsExitWithUsage()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    check_refused_as_bad_options(args, message);
}

void CliInstallationTest::loopBelowGroundFailsTheRun_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("evaluates"); // the command itself runs in free space before the save
    QTest::newRow("pattern") << QStringList{"pattern"} << false;
    QTest::newRow("command as installed") << QStringList{"--as-installed", "fb-ref-all"} << false;
    QTest::newRow("save") << QStringList{"run", "--save", "low.nec"} << true;
}

// At 2 m the second loop, with a half side of 2.80956 m, would reach the ground. With 1 mm added
// the limit is 2.81056 m, which the message shows as 2.811. The values are valid taken one by one,
// so this is a failed run with exit code 1 and not a usage error.
void CliInstallationTest::loopBelowGroundFailsTheRun()
{
    QFETCH(QStringList, args);
    QFETCH(bool, evaluates);
    QTemporaryDir work, temporary;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The program's temporary files are sent to an empty folder of the test's own, so that
    // anything left there can only come from this run.
    env.insert("TMPDIR", temporary.path());
    const BatchRun run =
        run_batch(kModel + QStringList{"--ground", "average", "--height", "2"} + args, work.path(), env);
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, 1);
    QVERIFY2(run.err.contains("At a height of 2 m the second loop (half side 2.81 m) would reach the ground: the "
                              "boom must be more than 2.811 m up."),
             run.err.constData());
    // i.txt in the working folder shows that the command was evaluated. Only the save row gets
    // that far, because its run is in free space and the height matters first when the file is
    // written.
    QCOMPARE(QFile::exists(work.filePath("i.txt")), evaluates);
    // Even then the refused installation must not leave a file behind.
    QVERIFY(!QFile::exists(work.filePath("low.nec")));
    QCOMPARE(folder_entries(temporary.path()), QStringList()); // no analysis folder was made
}

void CliInstallationTest::unusedInstallationThatDoesNotFitIsRefused()
{
    // Without --as-installed run leaves the installation unused; a height the
    // loops cannot stand at is still a wrong value, refused as a negative one is.
    QTemporaryDir work;
    const BatchRun run = run_batch(kModel + QStringList{"--ground", "average", "--height", "0", "run"}, work.path());
    QVERIFY(run.finished);
    // Exit code 2, where the rows of loopBelowGroundFailsTheRun expect 1: the height is refused as
    // an option's value, and the two checks at the end show that nothing was run or printed.
    QCOMPARE(run.exit_code, 2);
    QVERIFY2(run.err.startsWith("At a height of 0 m the second loop (half side 2.81 m) would reach the ground"),
             run.err.constData());
    QCOMPARE(run.out, QByteArray());
    QVERIFY(!QFile::exists(work.filePath("i.txt")));
}

// Compares one model over average ground and in free space. The height of 21.164 m is one
// wavelength, and the free-space run must have none of the keys that only make sense over a
// ground.
void CliInstallationTest::patternGivesTheTakeoffFigures()
{
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
    QTemporaryDir work;
    const BatchRun ground =
        run_batch(kModel + QStringList{"--ground", "average", "--height", "21.164", "pattern", "--json"}, work.path());
    QCOMPARE(ground.exit_code, 0);
    const QJsonObject o = json_of(ground);
    // nec2c 1.3: 12.43 dBi at 14 degrees (the hand-made deck of test_takeoff_nec2c agrees).
    QCOMPARE(o.value("takeoff_angle").toDouble(), 14.0);
    QCOMPARE(o.value("takeoff_gain").toDouble(), 12.43);
    // The front-to-back ratio and the beamwidth are held to ranges, while the angle and gain above
    // are compared with exact figures.
    QVERIFY(o.value("takeoff_front_to_back").toDouble() > 15);
    QVERIFY(o.value("vertical_beamwidth").toDouble() > 10 && o.value("vertical_beamwidth").toDouble() < 20);
    // The height is rounded to one decimal here, and perfect wire appears because no --material
    // was given.
    QCOMPARE(o.value("installation").toString(), QString("21.2 m over average ground, perfect wire"));
    QCOMPARE(o.value("vertical").toObject().value("rows").toArray().size(), 181);

    // In free space the output is as it was: no take-off figures.
    const BatchRun free = run_batch(kModel + QStringList{"pattern", "--json"}, work.path());
    // This has to be checked first: a run that failed would have none of the keys either.
    QCOMPARE(free.exit_code, 0);
    for (const char* key : {"takeoff_angle", "takeoff_gain", "vertical_beamwidth", "takeoff_front_to_back",
                            "installation", "gain_elevation"})
        QVERIFY2(!json_of(free).contains(key), key);
}

// The gain at the take-off angle must be the 12.43 dBi that pattern gives for the same
// installation. The second run has the same ground and height but no --as-installed, and must fall
// back to the free-space figure.
void CliInstallationTest::commandAsInstalledReadsAtTheTakeoffAngle()
{
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
    QTemporaryDir work;
    const BatchRun run =
        run_batch(kModel + QStringList{"--ground", "average", "--height", "21.164", "--as-installed", "run", "--json"},
                  work.path());
    QCOMPARE(run.exit_code, 0);
    const QJsonObject o = json_of(run);
    QCOMPARE(o.value("gain_elevation").toDouble(), 14.0);
    QCOMPARE(o.value("forward_gain").toDouble(), 12.43);
    QCOMPARE(o.value("solver_runs").toInt(), 2); // the take-off angle, then the evaluation
    // Without --as-installed the command is today's: free space, along the boom.
    const BatchRun today =
        run_batch(kModel + QStringList{"--ground", "average", "--height", "21.164", "run", "--json"}, work.path());
    // The known gain shows that the output was read, so the missing key after it means something.
    QCOMPARE(json_of(today).value("forward_gain").toDouble(), 7.2);
    QVERIFY(!json_of(today).contains("gain_elevation"));
}

void CliInstallationTest::searchesStayAboveALowGround_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("opt-fb") << "opt-fb";
    QTest::newRow("fb-ref-all") << "fb-ref-all";
    QTest::newRow("gain-ref-all") << "gain-ref-all";
}

// Runs each search close to its limit. With the boom at 3 m and 1 mm kept clear, a half side must
// stay below 2.999 m. The last check ties the warning to the result in both directions: it must
// appear when the second loop ends above 2.997 m, and must not appear otherwise.
void CliInstallationTest::searchesStayAboveALowGround()
{
    // At 3 m the model's loops clear the ground, but the reflector searches
    // start 1.2 times the driven loop (3.2 m): they keep to loops the height
    // holds rather than fail.
    QFETCH(QString, command);
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
    QTemporaryDir work;
    const BatchRun run = run_batch({"--frequency", "14.175", "--precalc", "--ground", "average", "--height", "3",
                                    "--as-installed", command, "--json"},
                                   work.path());
    // A search that tried a loop too large for the height and gave up would end here, with its
    // message shown.
    QVERIFY2(run.exit_code == 0, run.err.constData());
    const QJsonObject o = json_of(run);
    QVERIFY(o.value("second").toDouble() + 0.001 < 3);
    QVERIFY(o.value("driven").toDouble() + 0.001 < 3);
    // At the edge the command says so.
    QCOMPARE(run.err.contains("the largest that a height of 3 m allows"), o.value("second").toDouble() > 2.997);
}

// Saves an installation that differs from the defaults in ground, ground model, height and
// material, then opens it in a new run. The description in the JSON is compared because it shows
// all four at once.
void CliInstallationTest::installationGoesThroughAFile()
{
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
    QTemporaryDir work;
    const BatchRun saved =
        run_batch(kModel
                      + QStringList{"--ground", "salt-water", "--ground-model", "sommerfeld", "--height", "15",
                                    "--material", "aluminium", "run", "--save", "installed.nec"},
                  work.path());
    QCOMPARE(saved.exit_code, 0);
    // No installation option is given here, so what the output describes can only come from the
    // file.
    const BatchRun opened = run_batch({"--open", "installed.nec", "pattern", "--json"}, work.path());
    QCOMPARE(opened.exit_code, 0);
    QCOMPARE(json_of(opened).value("installation").toString(),
             QString("15.0 m over salt water (Sommerfeld), aluminium"));
    // An option given with --open goes over the file's installation.
    const BatchRun over = run_batch({"--open", "installed.nec", "--ground", "free", "pattern", "--json"}, work.path());
    QCOMPARE(json_of(over).value("installation").toString(), QString("Free space, aluminium"));
}

// The bands command must give the same figures for a band as a separate run at that frequency.
// Both command lines end with the same list of options, so a difference comes from how bands
// passes them on.
void CliInstallationTest::bandsHandTheInstallationOn()
{
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
    QTemporaryDir work;
    const QStringList installed{"--ground", "average", "--height", "21.164", "--as-installed"};
    const BatchRun band =
        run_batch(QStringList{"bands", "14.175", "--command", "run", "--csv"} + installed, work.path());
    QCOMPARE(band.exit_code, 0);
    // --precalc gives the lone run the starting dimensions that bands is expected to use for the
    // frequency.
    const BatchRun lone =
        run_batch(QStringList{"--frequency", "14.175", "--precalc", "run", "--csv"} + installed, work.path());
    QCOMPARE(lone.exit_code, 0);
    // Each output should have one record. value(0) gives an empty one if there is none, so the
    // check on l has to come before the comparisons.
    const QHash<QString, QString> b = csv_records(band.out).value(0);
    const QHash<QString, QString> l = csv_records(lone.out).value(0);
    // Without this, two outputs lacking the columns would agree as empty strings. It also shows
    // that the installation was really used: 14 degrees is the take-off angle at this height.
    QCOMPARE(l.value("gain_elevation"), QString("14"));
    // An equal solver_runs means that bands also looked for the take-off angle in the same number
    // of runs.
    for (const char* key : {"forward_gain", "front_to_back", "resistance", "solver_runs"})
        QCOMPARE(b.value(key), l.value(key));
}

// Makes a main() with a QCoreApplication and no GUI; the .moc after it holds the generated code of
// the class above.
QTEST_GUILESS_MAIN(CliInstallationTest)
#include "test_cli_installation.moc"
