// The command line's options: usage errors, failures with the window's
// sentences, the order in which the model is built, model files, the
// working folder and progress on a terminal.
#include "cli_testing.h"

#include "base/command_error.h"
#include "base/version.h"
#include "commands/basic_commands.h"
#include "commands/reactance_tuning.h"
#include "evaluation/scratch_lock.h"
#include "files/open_file.h"
#include "files/save_file.h"
#include "model/box_handlers.h"

#include <QtTest>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

// The window's file dialog answered with a path.
ChooseFile choosing(const QString& path)
{
    // The path is captured by value, so the callback may outlive the string it was made from. The
    // request is ignored, so the same answer serves an open and a save.
    return [path](const FileDialogRequest&) { return path; };
}

// Gives the sentence of the CommandError that the command throws, or an empty string when it
// throws none; other exceptions pass through. A caller must therefore check that the result is not
// empty before comparing anything with it.
QString failure_of(const std::function<void()>& command)
{
    try {
        command();
    } catch (const CommandError& error) {
        return error.message();
    }
    return {};
}

// Each line takes 9 bytes, so 101 lines make 909 bytes: far below any limit on size, which leaves
// the number of lines as the only limit exceeded.
QByteArray model_file_with_lines(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += "CM line\r\n";
    return bytes;
}

} // namespace

// Qt Test runs the private slots in the order declared and calls a test once for each row of its
// _data slot. The class has no fields, so each test makes the folders and sessions it needs and
// none relies on an earlier one.
class CliOptionsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds a _data slot by name alone. If one of a pair is renamed without the other, the
    // test runs without rows and its QFETCH fails.
    void badOptionsExitWithUsage_data();
    void badOptionsExitWithUsage();
    void helpShowsTheUsage();
    void usageAndVersionWithoutADisplay_data();
    void usageAndVersionWithoutADisplay();
    void missingSolverGivesTheWindowSentence();
    void modelFileFailuresNameTheCause_data();
    void modelFileFailuresNameTheCause();
    void analysisSettingsAreChecked_data();
    void analysisSettingsAreChecked();
    void modelIsBuiltInTheDocumentedOrder_data();
    void modelIsBuiltInTheDocumentedOrder();
    void saveThenOpenRoundTrips();
    void progressOnlyOnATerminal();
};

// The column names and types must match the QFETCH lines of the test, which look them up while it
// runs and not when it is compiled.
void CliOptionsTest::badOptionsExitWithUsage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option") << QStringList{"--frobnicate", "run"} << "Unknown option 'frobnicate'.";
    QTest::newRow("missing value") << QStringList{"run", "--frequency"} << "Missing value after '--frequency'.";
    QTest::newRow("frequency not a number")
        << QStringList{"--frequency", "14.1x", "run"} << "The value \"14.1x\" of --frequency is not a number.";
    // A decimal comma must be refused as a whole; reading up to the comma would quietly give a
    // radius of 0.
    QTest::newRow("comma as point") << QStringList{"--radius", "0,002", "run"}
                                    << "The value \"0,002\" of --radius is not a number.";
    // An empty argument still counts as a value that was given, so the sentence speaks of the
    // number and not of a missing value.
    QTest::newRow("empty spacing") << QStringList{"--spacing", "", "run"}
                                   << "The value \"\" of --spacing is not a number.";
    // 1e999 is well formed but lies beyond the largest double, about 1.8e308, so it would become
    // infinity. It gets the same sentence as text that is no number.
    QTest::newRow("infinite driven") << QStringList{"--driven", "1e999", "run"}
                                     << "The value \"1e999\" of --driven is not a number.";
    // This row also covers the form with an equals sign. The unit must not be dropped to leave
    // 2.8.
    QTest::newRow("second with unit") << QStringList{"--second=2.8m", "run"}
                                      << "The value \"2.8m\" of --second is not a number.";
    QTest::newRow("unknown command") << QStringList{"optimise"} << "Unknown command \"optimise\".";
    QTest::newRow("pre-calc is an option") << QStringList{"precalc"} << "Unknown command \"precalc\".";
    // --precalc changes the model but does not count as a command, so alone it leaves nothing to
    // run.
    QTest::newRow("no command") << QStringList{"--precalc"} << "No command was given.";
    QTest::newRow("two commands") << QStringList{"run", "opt-fb"}
                                  << "Only one command can be run; \"opt-fb\" is one too many.";
    QTest::newRow("json and csv") << QStringList{"--json", "--csv", "run"}
                                  << "--json and --csv cannot be used together.";
    // The option is typed as -j, but this sentence names it --jobs. The rows for a bad number of
    // jobs quote -j as typed.
    QTest::newRow("jobs without bands") << QStringList{"-j", "2", "run"} << "--jobs is an option of bands only.";
    QTest::newRow("bands without frequencies") << QStringList{"bands"} << "bands needs at least one frequency.";
    QTest::newRow("band not a number") << QStringList{"bands", "14.15", "twenty"}
                                       << "The frequency \"twenty\" is not a number.";
    // A negative band is a value to refuse, not an option to look up.
    QTest::newRow("negative band") << QStringList{"bands", "14.15", "-7", "21.2"}
                                   << "The frequency -7 MHz is not above 0.";
    // Here the negative number is the first thing after the command, with no ordinary frequency
    // before it to mark the place as a list of values.
    QTest::newRow("negative band first") << QStringList{"bands", "-14.15"}
                                         << "The frequency -14.15 MHz is not above 0.";
    QTest::newRow("bands unknown command")
        << QStringList{"bands", "14.15", "--command", "go"} << "Unknown command \"go\".";
    QTest::newRow("bands zero jobs") << QStringList{"bands", "14.15", "-j", "0"}
                                     << "The value \"0\" of -j is not a whole number of at least 1.";
    QTest::newRow("bands jobs not a number")
        << QStringList{"bands", "14.15", "-j", "two"} << "The value \"two\" of -j is not a whole number of at least 1.";
    QTest::newRow("sweep start not a number")
        << QStringList{"--start", "14 MHz", "sweep"} << "The value \"14 MHz\" of --start is not a number.";
    QTest::newRow("sweep setting for pattern")
        << QStringList{"--points", "11", "pattern"} << "--points is an option of sweep only.";
    QTest::newRow("analysis setting for a design")
        << QStringList{"--zq", "50", "fb-ref-all"}
        << "--zq is an option of sweep, pattern, design-band and sheet only.";
    QTest::newRow("save after an analysis") << QStringList{"sweep", "--save", "x.nec"}
                                            << "--save cannot be used with sweep: an analysis changes no dimension.";
    QTest::newRow("bands of an analysis") << QStringList{"bands", "14.15", "--command", "pattern"}
                                          << "bands runs a design command for every band; \"pattern\" is an analysis.";
    // Unlike --save after an analysis, the command does change dimensions here; the refusal rests
    // on each band having a model of its own, so there is no single model to save.
    QTest::newRow("bands with save")
        << QStringList{"bands", "14.15", "--save", "x.nec"}
        << "--save cannot be used with bands: every band starts from its Pre-calc model in a private temporary folder.";
}

void CliOptionsTest::badOptionsExitWithUsage()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    check_refused_as_bad_options(args, message);
}

// Help is a success, with exit code 0, although no command is given, which would otherwise be a
// usage error.
void CliOptionsTest::helpShowsTheUsage()
{
    QTemporaryDir work;
    const BatchRun run = run_batch({"--help"}, work.path());
    QCOMPARE(run.exit_code, 0);
    QVERIFY(run.out.startsWith(kUsageLine));
    // The option is also the failure text, so a failing run names the one that the usage lacks.
    for (const char* option :
         {"--frequency", "--open", "--precalc", "--save", "--workdir", "--json", "--csv", "--jobs"})
        QVERIFY2(run.out.contains(option), option);
}

void CliOptionsTest::usageAndVersionWithoutADisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("first_line");
    const QString usage = QString::fromLatin1(kUsageLine);
    // Built from program_version(), so the expected line follows the program when its version
    // changes.
    const QString version = "halvane " + program_version();
    QTest::newRow("--help") << "--help" << usage;
    QTest::newRow("-h") << "-h" << usage;
    QTest::newRow("--version") << "--version" << version;
    QTest::newRow("-v") << "-v" << version;
}

void CliOptionsTest::usageAndVersionWithoutADisplay()
{
    // As typed in a terminal with no display (a remote login): no window
    // system is needed to print them, so the program must not try one.
    QFETCH(QString, option);
    QFETCH(QString, first_line);
    // Starts from the whole environment and takes out only the display settings, so that whatever
    // else the program needs to start is kept.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: a value such as "offscreen", set for the test run, would let a
    // window application start without a display and hide the failure looked for here.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    QProcess process;
    process.setProcessEnvironment(env);
    // Started directly and without --batch, which progressOnlyOnATerminal passes, because the bare
    // option is what a user types.
    process.start(QStringLiteral(HALVANE_PROGRAM), {option});
    QVERIFY(process.waitForFinished(30000));
    // Checked before the exit code, which means nothing when the process crashed.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    // The error output is added to the failure text only; the first line must come on standard
    // output.
    QVERIFY2(out.startsWith(first_line), qPrintable(out + process.readAllStandardError()));
}

// The core in this process and the program in its own are both given an empty folder as PATH. The
// core's sentence and the files it leaves are then what the program must match.
void CliOptionsTest::missingSolverGivesTheWindowSentence()
{
    QTemporaryDir no_solver;
    QString sentence;
    QStringList core_folder;
    {
        // PATH is changed for this whole process, so the old value is kept and put back; later
        // tests need it to find nec2c. Because failure_of catches the CommandError, the expected
        // failure cannot skip the line that restores it.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", no_solver.path().toUtf8());
        TestSession core;
        sentence = failure_of([&] { run_once(core.session); });
        // Released before the folder is listed, so that the list to compare with holds no lock.
        release_scratch_folder(core.session.folder);
        core_folder = folder_entries(core.dir.path());
        qputenv("PATH", path);
    }
    // Guards the comparison below: had the core not failed, the sentence would be empty and no
    // longer a standard to measure the program by.
    QVERIFY2(sentence.startsWith("No NEC-2 solver was found"), qPrintable(sentence));

    QTemporaryDir work;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Replaces PATH in the child's copy only; this process has its own PATH back by now.
    env.insert("PATH", no_solver.path());
    const BatchRun run = run_batch({"--precalc", "fb-ref-all"}, work.path(), env);
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, 1);
    QCOMPARE(QString::fromLocal8Bit(run.err), sentence + "\n");
    QCOMPARE(run.out, QByteArray());                    // the command did not run to its end
    QCOMPARE(folder_entries(work.path()), core_folder); // the deck written, no report, no lock
}

void CliOptionsTest::modelFileFailuresNameTheCause_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("content"); // of model.nec, when there is one
    QTest::addColumn<QString>("sentence");   // %1 is the test folder
    // Whether the command runs before the failure: false when opening the model or finding the
    // working folder fails, true when only the save at the end does.
    QTest::addColumn<bool>("ran");
    const QByteArray saved = read_file(fixture_path("deck-14.15.txt"));
    QByteArray without_fr = saved;
    // The card must match the fixture byte for byte, with its spaces and CR LF. If the fixture
    // changes, replace() alters nothing, the file opens normally and the row "no FR card" fails.
    without_fr.replace("FR 0,1,0,0, 14.15 ,\r\n", "");
    QTest::newRow("no such file") << QStringList{"--open", "missing.nec", "run"} << QByteArray()
                                  << "The model file %1/missing.nec could not be opened: it does not exist." << false;
    // The sentence expects %1 without a trailing "/.", so the path is shown in its cleaned form
    // and not as typed.
    QTest::newRow("a folder") << QStringList{"--open", ".", "run"} << QByteArray()
                              << "The model file %1 could not be opened: it is a folder." << false;
    QTest::newRow("101 lines") << QStringList{"--open", "model.nec", "run"} << model_file_with_lines(101)
                               << "The model file %1/model.nec could not be opened: it has more than 100 lines."
                               << false;
    QTest::newRow("no GW card") << QStringList{"--open", "model.nec", "run"} << QByteArray("CM only\r\nEN\r\n")
                                << "The model file %1/model.nec could not be opened: it holds no GW card." << false;
    QTest::newRow("no FR card") << QStringList{"--open", "model.nec", "run"} << without_fr
                                << "The model file %1/model.nec could not be opened: it holds no FR card, so it "
                                   "gives no frequency."
                                << false;
    // The run succeeds and only the save fails, so the boxes are printed and the exit code is
    // still 1.
    QTest::newRow("save into a missing folder")
        << QStringList{"--precalc", "run", "--save", "gone/model.nec"} << QByteArray()
        << "The model file %1/gone/model.nec could not be saved: the folder %1/gone does not exist." << true;
    // A scratch folder that is not there: said before anything runs, by a
    // command and by an analysis alike.
    QTest::newRow("missing working folder") << QStringList{"--workdir", "gone", "--precalc", "run"} << QByteArray()
                                            << "The working folder %1/gone does not exist." << false;
    QTest::newRow("missing working folder, sweep")
        << QStringList{"--workdir", "gone", "--precalc", "sweep"} << QByteArray()
        << "The working folder %1/gone does not exist." << false;
    QTest::newRow("missing working folder, design-band")
        << QStringList{"--workdir", "gone", "--precalc", "design-band", "--low", "14", "--high", "14.35"}
        << QByteArray() << "The working folder %1/gone does not exist." << false;
    QTest::newRow("save onto a folder") << QStringList{"--precalc", "run", "--save", "."} << QByteArray()
                                        << "The model file %1 could not be saved: it is a folder." << true;
}

void CliOptionsTest::modelFileFailuresNameTheCause()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, content);
    QFETCH(QString, sentence);
    QFETCH(bool, ran);
    // Needed for the rows whose command runs to its end; without a solver they would fail with
    // another sentence.
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
    QTemporaryDir work;
    // Empty content means that no model.nec is made, as in the rows that open something else or
    // nothing.
    if (!content.isEmpty()) {
        QFile file(QDir(work.path()).filePath("model.nec"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is closed, and so flushed, when it goes out of scope at the end of this block,
        // before the program starts reading it.
        file.write(content);
    }
    const BatchRun run = run_batch(args, work.path());
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, 1);
    // arg() replaces every %1 at once. With the folder /tmp/x, the row "save into a missing
    // folder" names both /tmp/x/gone/model.nec and /tmp/x/gone.
    QCOMPARE(QString::fromLocal8Bit(run.err), sentence.arg(work.path()) + "\n");
    // A command that ran to its end still prints its boxes; a failed Open runs nothing.
    QCOMPARE(run.out.startsWith("Run once\n"), ran);
    // The scratch file i.txt shows whether a run was begun, whatever was printed.
    QCOMPARE(QFile::exists(QDir(work.path()).filePath("i.txt")), ran);
}

void CliOptionsTest::analysisSettingsAreChecked_data()
{
    // Numbers that are not usable settings: the analysis window's sentences, nothing run.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("sentences");
    QTest::addColumn<int>("exitCode"); // 2: an option's value is bad; 1: the model is
    QTest::newRow("no points") << QStringList{"--points", "0", "sweep"} << "A sweep needs at least 2 points." << 2;
    QTest::newRow("one point") << QStringList{"--points", "1", "sweep"} << "A sweep needs at least 2 points." << 2;
    // One above the limit of 500, as the row "one point" is one below the least number of 2.
    QTest::newRow("too many points") << QStringList{"--points", "501", "sweep"}
                                     << "A sweep may hold at most 500 points, so that a run ends within a minute." << 2;
    QTest::newRow("points not whole") << QStringList{"--points", "2.5", "sweep"}
                                      << "The number of points must be a whole number." << 2;
    QTest::newRow("stop below start") << QStringList{"--start", "14.3", "--stop", "14", "sweep"}
                                      << "The stop frequency must be above the start frequency (14.3 MHz)." << 2;
    // No --start is given, so it comes from the model: 13.79625 is 2.5 % below the 14.15 MHz the
    // model starts with (14.15 × 0.975). A stop at 13 lies below that.
    QTest::newRow("stop below the default start")
        << QStringList{"--precalc", "--stop", "13", "sweep"}
        << "The stop frequency must be above the start frequency (13.79625 MHz)." << 2;
    // The -1 must be taken as the value of --start and then refused for its size, not looked up as
    // an option.
    QTest::newRow("negative start is a value")
        << QStringList{"--start", "-1", "--stop", "14", "sweep"} << "The start frequency must be above 0 MHz." << 2;
    QTest::newRow("z0 zero") << QStringList{"--z0", "0", "pattern"} << "The reference impedance Z0 must be above 0 Ω."
                             << 2;
    // All problems are reported together, one on each line and in this order, rather than only the
    // first.
    QTest::newRow("two problems") << QStringList{"--z0", "0", "--zq", "-75", "pattern"}
                                  << "The reference impedance Z0 must be above 0 Ω.\n"
                                     "The section's impedance Zq must be above 0 Ω."
                                  << 2;
    // The radius is a valid number and the pattern's own settings are untouched; it is the model
    // that cannot be used, hence exit code 1.
    QTest::newRow("model unusable") << QStringList{"--radius", "0", "pattern"}
                                    << "The wire radius (main window) must be above 0 m." << 1;
}

void CliOptionsTest::analysisSettingsAreChecked()
{
    QFETCH(QStringList, args);
    QFETCH(QString, sentences);
    QFETCH(int, exitCode);
    // The second folder becomes the program's TMPDIR, so an analysis folder left there would be
    // found without a search through the system's own temporary folder.
    QTemporaryDir work, temporary;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", temporary.path());
    const BatchRun run = run_batch(args, work.path(), env);
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, exitCode);
    // Read as UTF-8 because some of the sentences contain Ω.
    QCOMPARE(QString::fromUtf8(run.err), sentences + "\n");
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(folder_entries(temporary.path()), QStringList()); // no analysis folder was made
}

void CliOptionsTest::modelIsBuiltInTheDocumentedOrder_data()
{
    // Open, then --frequency and --radius, then Pre-calc from that frequency,
    // then --driven, --second and --spacing.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("boxes"); // Text9, Text12, Text5, Text6, Text7 before the run
    QTest::newRow("open alone") << QStringList{"--open", "model.nec"}
                                << QStringList{"14.150", ".0010", "2.6670", "2.8160", "3.0010"};
    // --frequency stands before --open and still wins over the file's 14.150, so the place of an
    // option does not matter. Without --precalc the three dimensions stay as the file gives them.
    QTest::newRow("open, then frequency and radius")
        << QStringList{"--frequency", "21.2", "--open", "model.nec", "--radius", "0.002"}
        << QStringList{"21.2", "0.002", "2.6670", "2.8160", "3.0010"};
    // Pre-calc replaces the file's dimensions with those for 21.2 MHz, which shrink with the
    // wavelength: 2.6670 × 14.15 / 21.2 gives 1.780. The radius is no part of that and stays at
    // the file's .0010.
    QTest::newRow("frequency feeds Pre-calc") << QStringList{"--precalc", "--frequency", "21.2", "--open", "model.nec"}
                                              << QStringList{"21.2", ".0010", "1.780", "1.880", "2.003"};
    // The three dimensions are typed on both sides of --precalc, yet all of them must survive it.
    QTest::newRow("dimensions override Pre-calc")
        << QStringList{"--spacing", "2.5", "--precalc", "--frequency", "21.2", "--second", "1.9", "--driven", "1.77"}
        << QStringList{"21.2", ".001", "1.77", "1.9", "2.5"};
    // A radius of 0.5 is lowered to 0.2 and not refused. The other four boxes show the values the
    // model has when no option sets them.
    QTest::newRow("radius limited as in the window")
        << QStringList{"--radius", "0.5"} << QStringList{"14.15", "0.2", "2.668", "2.8154", "3"};
}

// Runs one model twice, through the core with its boxes set by hand and through the program with
// options, and expects the same results from both.
void CliOptionsTest::modelIsBuiltInTheDocumentedOrder()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, boxes);
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
    QTemporaryDir work;
    // The model file as Save writes it after Pre-calc at 14.15 MHz and one run.
    QVERIFY(QFile::copy(fixture_path("deck-14.15.txt"), QDir(work.path()).filePath("model.nec")));

    // The same model through the core, boxes set as the window's user would.
    TestSession core;
    // The order must be that of the "boxes" column, since the two lists are matched by index:
    // frequency, radius, driven, second, spacing.
    const QList<Box> inputs{Box::Text9, Box::Text12, Box::Text5, Box::Text6, Box::Text7};
    for (qsizetype i = 0; i < inputs.size(); ++i)
        core.boxes.set_text(inputs[i], boxes[i]);
    // The command line shows "Spacing WL" for the model as given, as the window always does.
    frequency_changed(core.session);
    run_once(core.session);
    release_scratch_folder(core.session.folder);

    const BatchRun run = run_batch(args + QStringList{"--csv", "run"}, work.path());
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, 0);
    // value(0) gives an empty record when nothing was printed, so the comparisons below fail
    // instead of reading past the end of the list.
    const QHash<QString, QString> printed = csv_records(run.out).value(0);
    // Compared as text, so a difference in the number of decimals counts as well as one in value.
    for (const ResultKey& key : result_keys())
        QCOMPARE(printed.value(key.key), core.boxes.text(key.box));
}

// Follows a tuned model out to a file and back. The program and the core each save it, the two
// files must be equal, and a run after opening must give the same results on both sides.
void CliOptionsTest::saveThenOpenRoundTrips()
{
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
    // Two folders, so that the checks at the end can tell the model file from the scratch files.
    QTemporaryDir work, models;
    const QString model = QDir(models.path()).filePath("tuned.nec");
    const BatchRun saved = run_batch({"--frequency", "7.1", "--precalc", "optimize-x", "--save", model}, work.path());
    QVERIFY(saved.finished);
    QCOMPARE(saved.exit_code, 0);

    // The core's Save after the same command writes the same file.
    TestSession core;
    // Set before Pre-calc, which works out the dimensions from this frequency.
    core.boxes.set_text(Box::Text9, "7.1");
    pre_calc_quad(core.session);
    opt_x(core.session);
    release_scratch_folder(core.session.folder);
    const QString core_model = core.path("core.nec");
    QVERIFY(save_file(core.session, choosing(core_model)));
    // Equal byte for byte, which is why the core may open its own copy further down while the
    // program opens the other.
    QCOMPARE(read_file(model), read_file(core_model));

    const BatchRun opened = run_batch({"--open", model, "run", "--csv"}, work.path());
    QVERIFY(opened.finished);
    QCOMPARE(opened.exit_code, 0);
    // A fresh session, so that nothing left over from the tuning can stand in for what the file
    // holds.
    TestSession reopened;
    QVERIFY(open_file(reopened.session, choosing(core_model)));
    run_once(reopened.session);
    release_scratch_folder(reopened.session.folder);
    const QHash<QString, QString> printed = csv_records(opened.out).value(0);
    for (const ResultKey& key : result_keys())
        QCOMPARE(printed.value(key.key), reopened.boxes.text(key.box));
    // 7.1 was typed; 7.100 shows that the frequency came back from the file, in the form it is
    // written there.
    QCOMPARE(printed.value("frequency"), QString("7.100"));

    // The scratch files stay in the working folder; the model files' folder holds only the model.
    QCOMPARE(folder_entries(models.path()), QStringList({"tuned.nec"}));
    // The whole list is compared, so a lock or any other file left by either run fails the test.
    QCOMPARE(folder_entries(work.path()), QStringList({"i.txt", "o.txt"}));
}

void CliOptionsTest::progressOnlyOnATerminal()
{
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
    // A pseudo-terminal as the program's standard error.
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(terminal >= 0);
    // Both calls must come before the other side of the terminal can be opened.
    QVERIFY(::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
    // ptsname() returns a buffer that a later call may overwrite, so the name is copied into the
    // byte array at once.
    const QByteArray side = ::ptsname(terminal);

    QTemporaryDir work;
    QProcess process;
    process.setWorkingDirectory(work.path());
    // Runs in the child after the fork and just before the program is loaded, where only simple
    // system calls are permitted; open() and dup2() are among them. The name is captured ready
    // made, so no memory has to be allocated there.
    process.setChildProcessModifier([side] {
        const int fd = ::open(side.constData(), O_RDWR | O_NOCTTY);
        // dup2() replaces the pipe QProcess had set up for standard error. If the terminal cannot
        // be opened, the pipe stays and the checks on the shown text fail.
        if (fd >= 0)
            ::dup2(fd, STDERR_FILENO);
    });
    process.start(halvane_program(), {"--batch", "--precalc", "opt-fb"});
    // The terminal is read only after the program has ended, so the progress must fit into the
    // terminal's buffer; if it filled up, the program would block while writing and this wait
    // would run out.
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    // Standard output is still a pipe, and its first line must be the command's title with no
    // progress before it.
    QVERIFY(process.readAllStandardOutput().startsWith("Opt F/B\n"));

    QByteArray shown;
    ::fcntl(terminal, F_SETFL, O_NONBLOCK);
    char buffer[4096];
    // A result of 0 or less ends the loop. Once the program has closed its side, read() may report
    // an error rather than 0, and that counts as the end here too.
    for (ssize_t n; (n = ::read(terminal, buffer, sizeof buffer)) > 0;)
        shown.append(buffer, n);
    ::close(terminal);
    QVERIFY2(shown.contains("Opt F/B: 1 solver run"), shown.constData());
    // Together with the check for 1 run, this shows that the count was updated as the command went
    // on and not written just once.
    QVERIFY2(shown.contains("Opt F/B: 20 solver runs"), shown.constData());
}

// The guiless form makes an application without a window system, so the test itself can run where
// there is no display.
QTEST_GUILESS_MAIN(CliOptionsTest)
#include "test_cli_options.moc"
