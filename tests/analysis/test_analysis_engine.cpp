/*
 * Tests the analysis from its input checks to its CSV texts, mostly with the real nec2c. Tests
 * that need only the outcome call run_analysis; those that watch a run under way start an
 * AnalysisEngine, take its process ids and wait for its finished signal. Shell scripts stand in
 * for the solver to slow a run, make it fail or spoil its report. The program works inside
 * workdir_, which some tests expect to find empty, so a test that writes there must clean up after
 * itself.
 */
#include "analysis/analysis_csv.h"
#include "analysis/analysis_engine.h"
#include "commands/basic_commands.h"
#include "design_testing.h"
#include "model/design_boxes.h"
#include "model/session_start.h"
#include "scoped_env.h"
#include "solver_testing.h"
#include "test_support.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// A stand-in that waits before nec2c does the work, so that a run can be
// watched, cancelled or timed out while it is under way.
SolverSettings slow_nec2c(const QTemporaryDir& dir, double seconds, int timeout_ms = 10000)
{
    SolverSettings solver;
    solver.program = dir.filePath("slow-solver");
    solver.timeout_ms = timeout_ms;
    write_slowed_solver(solver.program, seconds);
    return solver;
}

// Subfolders and hidden files are not listed, so an empty answer speaks for ordinary files alone.
QStringList file_names(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot);
}

} // namespace

// Qt runs the slots in the order declared, one with a _data twin once for each row. A failure in
// initTestCase keeps the others from running.
class AnalysisEngineTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sweepAndPatternWithNec2c();
    void designFiguresEqualARunOnce();
    void csvOfTheResult();
    void bothSolversRunAtOnce();
    void cancelEndsBothSolvers();
    void timeLimitStopsTheRun();
    void solverFailureInItsOwnWords();
    void notFiniteResultsAreRejected();
    void noSolverFound();
    void badInputRunsNothing_data();
    void badInputRunsNothing();
    void typedTexts_data();
    void typedTexts();

private:
    // Lives as long as the test object, so the folder is there for all the tests, and is deleted
    // with its contents afterwards.
    QTemporaryDir workdir_;
};

void AnalysisEngineTest::initTestCase()
{
    // A missing nec2c is a failure and not a skip, so the tests cannot seem to pass on a machine
    // without it.
    if (real_solver().isEmpty())
        QFAIL("nec2c is not installed");
    // The analysis must leave the working directory's scratch files alone.
    QVERIFY(QDir::setCurrent(workdir_.path()));
}

void AnalysisEngineTest::sweepAndPatternWithNec2c()
{
    const QuadDesign model = precalc_model();
    const AnalysisOutcome outcome = run_analysis(model, default_options(model.frequency), nec2c());
    QCOMPARE(int(outcome.state), int(AnalysisOutcome::State::Done));
    QVERIFY(sentence_of(outcome.failure).isEmpty());
    const AnalysisResult& r = outcome.result;

    // 14.15 MHz +- 2.5 %: 13.79625 to 14.50375 MHz in 41 points.
    QCOMPARE(r.sweep.size(), 41);
    QCOMPARE(r.sweep.first().frequency, 13.79625);
    // The width of 0.7075 MHz over 40 steps gives 0.0176875 MHz a step, so point 20 lies at
    // 13.79625 + 20 x 0.0176875 = 14.15.
    QVERIFY(qAbs(r.sweep.last().frequency - 14.50375) < 1e-9);
    QVERIFY(qAbs(r.sweep[20].frequency - 14.15) < 1e-9);
    // The middle point is the design frequency: the same impedance as the
    // pattern run there, to the printed digits.
    QCOMPARE(r.sweep[20].z, r.design.z);
    QCOMPARE(r.forward_phi, 180.0); // a reflector
    // Holds at each point: an SWR is 1 at its lowest, and the front-to-back ratio is the
    // difference in dB of the point's own two gains.
    for (const SweepPoint& p : r.sweep) {
        QVERIFY(p.swr >= 1);
        QCOMPARE(p.front_to_back, p.forward_gain - p.back_gain);
    }

    // nec2c 1.3: 120.65 - j0.53342 ohms, 7.17 dBi forward and -21.09 dBi back.
    QVERIFY(r.design.valid);
    QCOMPARE(r.design.z, std::complex<double>(120.65, -0.53342));
    QCOMPARE(r.design.forward_gain, 7.17);
    QCOMPARE(r.design.back_gain, -21.09);
    // |120.65 + 50| = 170.65 and |120.65 - 50| = 70.652; 241.30 / 100.0 = 2.413.
    QVERIFY(qAbs(r.design.swr - 2.413) < 0.001);
    // 75^2 / 120.65 = 46.62 ohms: SWR about 1.07 through the section.
    QVERIFY(qAbs(r.design.swr_matched - 1.0725) < 0.001);

    // A full turn in steps of one degree, with both ends counted, makes 361 rows.
    QCOMPARE(r.azimuth.rows.size(), 361);
    QCOMPARE(r.vertical.rows.size(), 361);
    // 7.17 - (-21.09) = 28.26 dB, from the same two gains as the design figures above.
    QVERIFY(qAbs(r.azimuth.figures.front_to_back - 28.26) < 1e-9);
    QVERIFY(qAbs(r.azimuth.figures.front_to_rear - 17.11) < 0.02);

    // SWR 2.41 at the design frequency: the 2:1 band at 50 ohms lies below
    // it, the quarter-wave section's band around it.
    // At 50 ohms no point gets below 2: the lowest is 2.0166 at 14.0085 MHz
    // (88.761 - j27.784: |138.761 - j27.784| = 141.515, |38.761 - j27.784| = 47.691,
    // 189.206 / 93.824 = 2.0166).
    QVERIFY(!r.swr_band.found);
    QVERIFY(qAbs(r.swr_band.best - 2.0166) < 1e-4);
    QVERIFY(qAbs(r.swr_band.best_frequency - 14.0085) < 1e-9);
    // Through the 75 ohm section the SWR is 2.0656 at 13.9201 and 1.9022 at
    // 13.9378 MHz: 13.9378 - 0.0978 x 0.0177 / 0.1634 = 13.9272; it stays
    // below 2 up to the end of the sweep.
    QVERIFY(r.matched_band.found);
    QVERIFY(qAbs(r.matched_band.low - 13.9272) < 1e-4);
    // The lower edge was found between two points of the sweep; the upper one was not reached, so
    // only that one is marked as beyond.
    QVERIFY(!r.matched_band.low_beyond);
    QVERIFY(r.matched_band.high_beyond);
    // F/B 18.94 dB at 14.0439 and 20.46 at 14.0616: 14.0439 + 1.06 x 0.0177 / 1.52
    // = 14.0562; 20.08 at 14.2561 and 19.05 at 14.2738: 14.2561 + 0.08 x 0.0177 / 1.03 = 14.2575.
    QVERIFY(r.fb_band.found);
    QVERIFY(qAbs(r.fb_band.low - 14.0562) < 1e-4);
    QVERIFY(qAbs(r.fb_band.high - 14.2575) < 1e-4);

    // The solver worked in a folder of its own, so no deck or report may turn up here; on failure
    // the names found are printed.
    QVERIFY2(file_names(workdir_.path()).isEmpty(), qPrintable(file_names(workdir_.path()).join(' ')));
}

void AnalysisEngineTest::designFiguresEqualARunOnce()
{
    // Run once on the boxes, then the analysis of the same boxes.
    HeadlessSession host(workdir_.path());
    Session& s = host.session;
    s.solver.program = real_solver();
    // Text9 holds the design frequency, as the 14.2 read back through design_from_boxes below
    // shows.
    s.set_box(Box::Text9, "14.2");
    s.set_box(Box::Text5, "2.62");
    s.set_box(Box::Text6, "2.79");
    s.set_box(Box::Text7, "2.5");
    run_once(s);
    QCOMPARE(s.m.ff, 1);
    // The files of the single run go before the analysis starts, so that the last check sees only
    // what the analysis itself might leave.
    QFile::remove(workdir_.filePath("i.txt"));
    QFile::remove(workdir_.filePath("o.txt"));

    const QuadDesign model = design_from_boxes(s.boxes);
    QCOMPARE(model.frequency, 14.2);
    QCOMPARE(model.radius, 0.001);
    const AnalysisOutcome outcome = run_analysis(model, default_options(model.frequency), nec2c());
    QCOMPARE(int(outcome.state), int(AnalysisOutcome::State::Done));
    // QCOMPARE takes complex numbers with a plain ==, so both ways must arrive at the very same
    // value, not merely a close one.
    QCOMPARE(outcome.result.design.z, std::complex<double>(s.m.resist, s.m.react));
    QCOMPARE(outcome.result.design.forward_gain, s.m.fgain);
    QCOMPARE(outcome.result.design.back_gain, s.m.rgain);
    QVERIFY(file_names(workdir_.path()).isEmpty());
}

void AnalysisEngineTest::csvOfTheResult()
{
    AnalysisOptions options = default_options(14.15);
    // Five points keep the design frequency in the middle: steps of 0.7075 / 4 = 0.176875 MHz put
    // 14.15 on the third row.
    options.points = 5;
    const AnalysisOutcome outcome = run_analysis(precalc_model(), options, nec2c());
    QCOMPARE(int(outcome.state), int(AnalysisOutcome::State::Done));

    const QList<QByteArray> sweep = sweep_csv(outcome.result).split('\n');
    QCOMPARE(sweep.size(), 1 + 5 + 1); // header, rows, and the empty text after the last line end
    QCOMPARE(sweep[0],
             QByteArray("frequency_MHz,resistance_ohm,reactance_ohm,swr_z0,swr_quarter_wave,"
                        "forward_gain_dBi,back_gain_dBi,front_to_back_dB"));
    // 13.79625, 13.9731..., 14.15 MHz: in megahertz, dot decimals.
    QVERIFY2(sweep[1].startsWith("13.79625,"), sweep[1].constData());
    QVERIFY2(sweep[3].startsWith("14.15,120.65,-0.53342,"), sweep[3].constData());
    QCOMPARE(sweep[3].split(',').size(), 8);

    const QList<QByteArray> pattern = pattern_csv(outcome.result).split('\n');
    QCOMPARE(pattern.size(), 1 + 722 + 1);
    QCOMPARE(pattern[0], QByteArray("plane,theta_deg,phi_deg,gain_dBi"));
    QCOMPARE(pattern[1], QByteArray("azimuth,90,0,-21.09"));
    QCOMPARE(pattern[181], QByteArray("azimuth,90,180,7.17"));
    QCOMPARE(pattern[362], QByteArray("vertical,-180,0,-1.24"));
}

void AnalysisEngineTest::bothSolversRunAtOnce()
{
    QTemporaryDir dir;
    AnalysisEngine engine;
    // The spies must listen before start is called, or a signal sent during it would be lost and
    // the count of three below would fall short.
    QSignalSpy finished(&engine, &AnalysisEngine::finished);
    QSignalSpy progress(&engine, &AnalysisEngine::progress);
    QVERIFY(engine.start(precalc_model(), default_options(14.15), slow_nec2c(dir, 0.5)).isEmpty());
    QVERIFY(engine.running());
    const QString folder = engine.folder();
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(folder != QDir::currentPath());
    // Two processes alive at the same moment show that sweep and pattern run side by side and not
    // in turn; the half-second delay leaves time to look.
    const QList<qint64> pids = engine.solver_process_ids();
    QCOMPARE(pids.size(), 2);
    QVERIFY(process_alive(pids[0]) && process_alive(pids[1]));

    // The macro keeps the event loop turning while it waits, which the engine needs to learn that
    // its solvers ended.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    QCOMPARE(int(engine.outcome().state), int(AnalysisOutcome::State::Done));
    QCOMPARE(engine.outcome().result.sweep.size(), 41);
    // Progress: none ended, one, both.
    QCOMPARE(progress.size(), 3);
    QCOMPARE(progress.last().at(0).toInt(), 2);
    QCOMPARE(progress.last().at(1).toInt(), 2);
    // The private folder goes with the run.
    QVERIFY(!QFileInfo::exists(folder));
}

void AnalysisEngineTest::cancelEndsBothSolvers()
{
    QTemporaryDir dir;
    AnalysisEngine engine;
    QSignalSpy finished(&engine, &AnalysisEngine::finished);
    // The 30 s delay is far longer than the waits below, so an end within them can come only from
    // cancel.
    QVERIFY(engine.start(precalc_model(), default_options(14.15), slow_nec2c(dir, 30)).isEmpty());
    const QList<qint64> pids = engine.solver_process_ids();
    QCOMPARE(pids.size(), 2);
    // Gives the scripts time to get as far as their sleep, so that the cancel has a child process
    // to end as well as the shell.
    QTest::qWait(100);
    engine.cancel();
    // Ended by the time cancel() returns, with their groups (the sleep too).
    for (qint64 pid : pids)
        QVERIFY(!process_alive(pid));
    // The signal is allowed to come a moment after cancel returns, so it is waited for and not
    // counted at once.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 3000);
    QCOMPARE(int(engine.outcome().state), int(AnalysisOutcome::State::Cancelled));
    // A cancelled run hands over no partial sweep.
    QVERIFY(engine.outcome().result.sweep.isEmpty());
    QVERIFY(!engine.running());
    // Nothing of their process groups is left: the stand-in's sleep went too.
    for (qint64 pid : pids)
        QTRY_VERIFY_WITH_TIMEOUT(!group_alive(pid), 3000); // a kill reaches the rest of the group a moment later
}

void AnalysisEngineTest::timeLimitStopsTheRun()
{
    QTemporaryDir dir;
    AnalysisEngine engine;
    QSignalSpy finished(&engine, &AnalysisEngine::finished);
    // The limit of 300 ms comes long before the 30 s delay is over; the sentence gives it in
    // seconds, 300 / 1000 = 0.3.
    QVERIFY(engine.start(precalc_model(), default_options(14.15), slow_nec2c(dir, 30, 300)).isEmpty());
    const QList<qint64> pids = engine.solver_process_ids();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
    // Running out of time is a failure with a sentence to show, unlike the Cancelled state that
    // cancel leaves behind.
    QCOMPARE(int(engine.outcome().state), int(AnalysisOutcome::State::Failed));
    QVERIFY2(sentence_of(engine.outcome().failure).contains("was still running after 0.3 s"),
             qPrintable(sentence_of(engine.outcome().failure)));
    for (qint64 pid : pids)
        QTRY_VERIFY_WITH_TIMEOUT(!group_alive(pid), 3000); // a kill reaches the rest of the group a moment later
}

void AnalysisEngineTest::solverFailureInItsOwnWords()
{
    QTemporaryDir dir;
    // The script writes to its error output and ends with code 3; both must reach the sentence.
    const AnalysisOutcome outcome = run_analysis(precalc_model(), default_options(14.15),
                                                 script(dir, "echo 'DATA CARD ERROR: no such card' >&2\nexit 3\n"));
    QCOMPARE(int(outcome.state), int(AnalysisOutcome::State::Failed));
    QVERIFY2(sentence_of(outcome.failure).contains("exit code 3"), qPrintable(sentence_of(outcome.failure)));
    QVERIFY2(sentence_of(outcome.failure).contains("It said: DATA CARD ERROR: no such card"),
             qPrintable(sentence_of(outcome.failure)));
    // Sweep and pattern use the same script and fail alike, yet the message may be quoted only
    // once.
    QCOMPARE(sentence_of(outcome.failure).count("no such card"), 1);
}

void AnalysisEngineTest::notFiniteResultsAreRejected()
{
    // nec2c does the work, then its feed impedance at 14.15 MHz reads NAN.
    QTemporaryDir dir;
    // The bare exit passes on nec2c's own code if it fails. The sed pattern is 120.65 - j0.53342
    // ohms as the report prints it; should nec2c print other digits, nothing is replaced, the run
    // succeeds and this test fails.
    const QByteArray body = "'" + real_solver().toUtf8()
        + "' \"$@\" || exit\n"
          "sed -i 's/ 1.2065E+02 -5.3342E-01/        NAN       -NAN/' \"$4\"\n";
    const AnalysisOutcome outcome = run_analysis(precalc_model(), default_options(14.15), script(dir, body));
    QCOMPARE(int(outcome.state), int(AnalysisOutcome::State::Failed));
    QVERIFY2(sentence_of(outcome.failure).contains("at 14.15 MHz are not finite numbers"),
             qPrintable(sentence_of(outcome.failure)));
    // One bad number rejects the whole result: neither the sweep nor the design figures are handed
    // over.
    QVERIFY(outcome.result.sweep.isEmpty());
    QVERIFY(!outcome.result.design.valid);
}

void AnalysisEngineTest::noSolverFound()
{
    QTemporaryDir empty;
    {
        // With PATH leading to an empty folder and no program named in the settings, the search
        // has nothing to find.
        ScopedEnv path("PATH", empty.path().toLocal8Bit());
        const AnalysisOutcome outcome = run_analysis(precalc_model(), default_options(14.15));
        QCOMPARE(int(outcome.state), int(AnalysisOutcome::State::Failed));
        QVERIFY2(sentence_of(outcome.failure).startsWith("No NEC-2 solver was found"),
                 qPrintable(sentence_of(outcome.failure)));
    }
    // This stays set for the rest of the program, so the tests that follow look for programs in
    // these three folders.
    qputenv("PATH", "/usr/local/bin:/usr/bin:/bin");
    SolverSettings missing;
    // A program named by its path, in a folder that holds nothing, fails at the start and not in
    // the search, hence the other sentence. That one gives the file name without the folder.
    missing.program = empty.filePath("nec2c");
    const AnalysisOutcome outcome = run_analysis(precalc_model(), default_options(14.15), missing);
    QCOMPARE(int(outcome.state), int(AnalysisOutcome::State::Failed));
    QVERIFY2(sentence_of(outcome.failure).startsWith("The solver nec2c could not be started"),
             qPrintable(sentence_of(outcome.failure)));
}

// Each row spoils one value of an otherwise good input. The first column must be one of the names
// that badInputRunsNothing compares with; another would change nothing, and the row would fail for
// want of a problem.
void AnalysisEngineTest::badInputRunsNothing_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("sentence");
    const int model = int(AnalysisField::Model);
    QTest::newRow("zero frequency") << "f" << 0.0 << model << "The design frequency (main window) must be above 0 MHz.";
    QTest::newRow("negative frequency") << "f" << -14.0 << model
                                        << "The design frequency (main window) must be above 0 MHz.";
    // Infinity is above 0 and NaN compares false with any number, so a check of size alone would
    // not give these rows their sentence.
    QTest::newRow("infinite frequency") << "f" << HUGE_VAL << model
                                        << "The design frequency (main window) must be a finite number.";
    QTest::newRow("zero radius") << "radius" << 0.0 << model << "The wire radius (main window) must be above 0 m.";
    QTest::newRow("zero half side") << "l" << 0.0 << model << "The driven half side (main window) must be above 0 m.";
    QTest::newRow("NaN spacing") << "s" << std::nan("") << model
                                 << "The spacing (main window) must be a finite number.";
    QTest::newRow("zero start") << "start" << 0.0 << int(AnalysisField::Start)
                                << "The start frequency must be above 0 MHz.";
    QTest::newRow("stop below start") << "stop" << 13.0 << int(AnalysisField::Stop)
                                      << "The stop frequency must be above the start frequency (13.79625 MHz).";
    // Equal is refused as well: 13.79625 is the default start for 14.15 MHz, and the sweep would
    // have no width.
    QTest::newRow("stop at start") << "stop" << 13.79625 << int(AnalysisField::Stop)
                                   << "The stop frequency must be above the start frequency (13.79625 MHz).";
    // 1 and 501 lie just outside the accepted counts, 2 to 500.
    QTest::newRow("one point") << "points" << 1.0 << int(AnalysisField::Points) << "A sweep needs at least 2 points.";
    QTest::newRow("too many points") << "points" << 501.0 << int(AnalysisField::Points)
                                     << "A sweep may hold at most 500 points, so that a run ends within a minute.";
    QTest::newRow("zero Z0") << "z0" << 0.0 << int(AnalysisField::Z0)
                             << "The reference impedance Z0 must be above 0 Ω.";
    QTest::newRow("negative Zq") << "zq" << -75.0 << int(AnalysisField::Zq)
                                 << "The section's impedance Zq must be above 0 Ω.";
}

void AnalysisEngineTest::badInputRunsNothing()
{
    QFETCH(QString, change);
    QFETCH(double, value);
    QFETCH(int, field);
    QFETCH(QString, sentence);
    QuadDesign model = precalc_model();
    // The options are made for 14.15 MHz whatever the row does to the model, so a spoiled design
    // frequency leaves the sweep's range good and gives no second problem.
    AnalysisOptions options = default_options(14.15);
    if (change == "f")
        model.frequency = value;
    if (change == "radius")
        model.radius = value;
    if (change == "l")
        model.driven = value;
    if (change == "s")
        model.spacing = value;
    if (change == "start")
        options.start = value;
    if (change == "stop")
        options.stop = value;
    // The value column is a double for all rows, so a count is turned back into a whole number
    // here.
    if (change == "points")
        options.points = int(value);
    if (change == "z0")
        options.z0 = value;
    if (change == "zq")
        options.zq = value;

    // A solver that would leave a mark if it ever ran.
    QTemporaryDir dir;
    AnalysisEngine engine;
    QSignalSpy finished(&engine, &AnalysisEngine::finished);
    const QList<InputProblem> problems =
        engine.start(model, options, script(dir, "touch '" + dir.filePath("ran").toUtf8() + "'\n"));
    QCOMPARE(problems.size(), 1);
    QCOMPARE(int(problems[0].field), field);
    QCOMPARE(problems[0].sentence, sentence);
    QVERIFY(!engine.running());
    // A solver started by mistake would need a moment to leave its mark and send its signal;
    // checked at once, both could be missed.
    QTest::qWait(50);
    QCOMPARE(finished.size(), 0);
    QVERIFY(!QFile::exists(dir.filePath("ran")));
}

void AnalysisEngineTest::typedTexts_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("z0");
    QTest::addColumn<QStringList>("sentences"); // field number, then the sentence
    QTest::newRow("good") << "13.8"
                          << "14.5"
                          << "11"
                          << "75" << QStringList();
    QTest::newRow("a decimal comma") << "13,8"
                                     << "14.5"
                                     << "11"
                                     << "50"
                                     << QStringList{"1",
                                                    "The start frequency is not a number: \"13,8\". Type 13.8: "
                                                    "the decimal point is \".\" whatever the language setting."};
    // The text is a single blank, yet the sentence quotes nothing between its marks: blanks are
    // trimmed before the text is reported.
    QTest::newRow("empty stop") << "13.8"
                                << " "
                                << "11"
                                << "50" << QStringList{"2", "The stop frequency is not a number: \"\"."};
    // 1e999 is past the largest double, about 1.8e308. It counts as a number out of range, not as
    // a text that is no number.
    QTest::newRow("huge start") << "1e999"
                                << "14.5"
                                << "11"
                                << "50" << QStringList{"1", "The start frequency must be a finite number."};
    QTest::newRow("fractional points") << "13.8"
                                       << "14.5"
                                       << "2.5"
                                       << "50" << QStringList{"3", "The number of points must be a whole number."};
    // 1e9 is a whole number, so it passes the check of the row above and is stopped by the limit
    // of 500.
    QTest::newRow("a billion points")
        << "13.8"
        << "14.5"
        << "1e9"
        << "50" << QStringList{"3", "A sweep may hold at most 500 points, so that a run ends within a minute."};
    // Stop, points and Z0 are wrong together, and each is reported, in the order of the field
    // numbers; the good start is quoted in the first sentence.
    QTest::newRow("two at once") << "13.8"
                                 << "13"
                                 << "0"
                                 << "-50"
                                 << QStringList{"2", "The stop frequency must be above the start frequency (13.8 MHz).",
                                                "3", "A sweep needs at least 2 points.",
                                                "4", "The reference impedance Z0 must be above 0 Ω."};
}

void AnalysisEngineTest::typedTexts()
{
    QFETCH(QString, start);
    QFETCH(QString, stop);
    QFETCH(QString, points);
    QFETCH(QString, z0);
    QFETCH(QStringList, sentences);
    AnalysisOptions options;
    // The section's impedance is a good 75 in all rows, so a problem can come only from the four
    // texts of the row.
    const QList<InputProblem> problems =
        read_analysis_input(AnalysisTexts{start, stop, points, z0, "75"}, precalc_model(), options);
    QStringList got;
    // Fields and sentences go into one flat list, so a single comparison covers their number,
    // order and wording.
    for (const InputProblem& p : problems)
        got << QString::number(int(p.field)) << p.sentence;
    QCOMPARE(got, sentences);
    // The options are checked for the good row alone; what they hold after a problem is not
    // tested.
    if (sentences.isEmpty()) {
        QCOMPARE(options.start, 13.8);
        QCOMPARE(options.stop, 14.5);
        QCOMPARE(options.points, 11);
        QCOMPARE(options.z0, 75.0);
        QCOMPARE(options.zq, 75.0);
    }
}

// Runs with a QCoreApplication: signals and processes get their event loop, and no display is
// needed.
QTEST_GUILESS_MAIN(AnalysisEngineTest)
#include "test_analysis_engine.moc"
