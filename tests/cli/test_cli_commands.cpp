// Every command run by the command line on the Pre-calc model against the
// same command run through the core: the same boxes to the last digit, and the
// same scratch files left in the working folder (Run once with nec2c, the
// optimising commands, which differ only in what they call, with the stand-in
// solver). (The analyses: test_cli_analysis.)
#include "cli_testing.h"

#include "base/number_forms.h"
#include "commands/basic_commands.h"
#include "commands/command_table.h"
#include "evaluation/scratch_lock.h"
#include "scoped_env.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <optional>

class CliCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void commandGivesTheCoreBoxes_data();
    void commandGivesTheCoreBoxes();
    void outputFormatsShowTheSameBoxes();
    void decimalPointWhateverTheLocale();
    void tuningWithoutAZeroSaysSo();
};

void CliCommandsTest::initTestCase()
{
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
}

void CliCommandsTest::commandGivesTheCoreBoxes_data()
{
    // Which command runs is told apart by the stand-in solver, whose gains
    // give each objective its own best second loop (as in the search's test):
    // forward gain peaks at 3.3, front-to-back at 3.2, the director's at 2.1.
    // Run once goes through nec2c.
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("real");        // nec2c, else the stand-in
    QTest::addColumn<QByteArray>("fgain"); // the stand-in's FAKE_FGAIN
    QTest::addColumn<QByteArray>("rgain"); // and FAKE_RGAIN
    const QByteArray reflector_f = "7,3.3,1", reflector_r = "-20,3.0,-0.5";
    const QByteArray director_f = "-10,0,0", director_r = "5,2.1,1";
    QTest::newRow("run") << "run" << true << QByteArray() << QByteArray();
    QTest::newRow("optimize-x") << "optimize-x" << false << reflector_f << reflector_r;
    QTest::newRow("opt-fb") << "opt-fb" << false << reflector_f << reflector_r;
    QTest::newRow("opt-fb-dir") << "opt-fb-dir" << false << director_f << director_r;
    QTest::newRow("opt-gain") << "opt-gain" << false << reflector_f << reflector_r;
    QTest::newRow("fb-ref-all") << "fb-ref-all" << false << reflector_f << reflector_r;
    QTest::newRow("gain-ref-all") << "gain-ref-all" << false << reflector_f << reflector_r;
    QTest::newRow("fb-dir-all") << "fb-dir-all" << false << director_f << director_r;
}

void CliCommandsTest::commandGivesTheCoreBoxes()
{
    QFETCH(QString, command);
    QFETCH(bool, real);
    QFETCH(QByteArray, fgain);
    QFETCH(QByteArray, rgain);
    const ModelCommand* model_command = find_model_command(command);
    QVERIFY(model_command);
    std::optional<ScopedEnv> f, r;
    TestSession core;
    if (!real) {
        f.emplace("FAKE_FGAIN", fgain);
        r.emplace("FAKE_RGAIN", rgain);
        core.session.solver.program = fake_solver();
    }
    pre_calc_quad(core.session);
    model_command->run(core.session);
    release_scratch_folder(core.session.folder);

    // The program finds the stand-in as nec2c, first on its PATH.
    QTemporaryDir work, current, bin;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!real) {
        QVERIFY(write_slowed_solver(QDir(bin.path()).filePath("nec2c"), 0, fake_solver()));
        env.insert("PATH", bin.path() + ":" + env.value("PATH"));
    }
    const BatchRun run = run_batch({"--precalc", "--csv", "--workdir", work.path(), command}, current.path(), env);
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(run.err, QByteArray()); // no progress: standard error is not a terminal here

    const QList<QHash<QString, QString>> records = csv_records(run.out);
    QCOMPARE(records.size(), 1);
    const QHash<QString, QString>& printed = records[0];
    QCOMPARE(printed.value("command"), command);
    for (const ResultKey& key : result_keys())
        QCOMPARE(printed.value(key.key), core.boxes.text(key.box));
    QCOMPARE(printed.value("solver_runs"), QString::number(core.session.runs.evaluations));

    // The folder as the window leaves it: the last deck and report, the lock let go.
    QCOMPARE(folder_entries(work.path()), QStringList({"i.txt", "o.txt"}));
    QCOMPARE(read_file(QDir(work.path()).filePath("i.txt")), core.read("i.txt"));
    QCOMPARE(report_without_run_time(read_file(QDir(work.path()).filePath("o.txt"))),
             report_without_run_time(core.read("o.txt")));
    QCOMPARE(folder_entries(current.path()), QStringList()); // --workdir, not the current folder
}

void CliCommandsTest::outputFormatsShowTheSameBoxes()
{
    QTemporaryDir work;
    const QStringList args{"--frequency", "21.2", "--precalc", "run"};
    const BatchRun csv = run_batch(QStringList{"--csv"} + args, work.path());
    const BatchRun json = run_batch(QStringList{"--json"} + args, work.path());
    const BatchRun text = run_batch(args, work.path());
    for (const BatchRun* run : {&csv, &json, &text}) {
        QVERIFY(run->finished);
        QCOMPARE(run->exit_code, 0);
    }

    // CSV: a header row of names, then one row of values.
    const QList<QByteArray> csv_lines = csv.out.trimmed().split('\n');
    QCOMPARE(csv_lines.size(), 2);
    QStringList header{"command"};
    for (const ResultKey& key : result_keys())
        header << key.key;
    header << "solver_runs";
    QCOMPARE(QString::fromUtf8(csv_lines[0]), header.join(','));
    const QHash<QString, QString> boxes = csv_records(csv.out).value(0);
    QCOMPARE(boxes.value("frequency"), QString("21.2"));
    QCOMPARE(boxes.value("driven"), QString("1.780"));
    QCOMPARE(boxes.value("solver_runs"), QString("1"));

    // JSON: one object whose numbers are the boxes' numbers.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.out, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(document.isObject());
    const QJsonObject object = document.object();
    QCOMPARE(object.value("command").toString(), QString("run"));
    QCOMPARE(object.value("solver_runs").toInt(), 1);
    for (const ResultKey& key : result_keys()) {
        const QJsonValue value = object.value(key.key);
        QVERIFY2(value.isDouble(), key.key);
        QCOMPARE(value.toDouble(), *strict_number(boxes.value(key.key)));
    }

    // Plain text: the window's caption of each box beside its text.
    const QString plain = QString::fromUtf8(text.out);
    QVERIFY(plain.startsWith("Run once\n"));
    const QList<std::pair<const char*, const char*>> captions = {
        {"Frequency Mhz", "frequency"}, {"DE Side (Half Length)", "driven"},      {"Forward Gain", "forward_gain"},
        {"Reactance", "reactance"},     {"Front to Back Ratio", "front_to_back"}, {"Spacing WL", "spacing_wl"},
    };
    for (const auto& [caption, key] : captions) {
        const QRegularExpression line("^  " + QRegularExpression::escape(caption) + " +"
                                          + QRegularExpression::escape(boxes.value(key)) + "$",
                                      QRegularExpression::MultilineOption);
        QVERIFY2(line.match(plain).hasMatch(), qPrintable(plain));
    }
    QVERIFY(QRegularExpression("^  Solver runs +1$", QRegularExpression::MultilineOption).match(plain).hasMatch());
}

void CliCommandsTest::decimalPointWhateverTheLocale()
{
    // A German locale, built into a private folder, whose numbers have a decimal comma.
    QTemporaryDir locales;
    QProcess localedef;
    localedef.start("localedef", {"-i", "de_DE", "-f", "UTF-8", QDir(locales.path()).filePath("de_DE.UTF-8")});
    if (!localedef.waitForFinished(60000) || localedef.exitCode() != 0)
        QSKIP("localedef could not build de_DE.UTF-8 (the locales package is missing)");
    QProcessEnvironment german = QProcessEnvironment::systemEnvironment();
    german.insert("LOCPATH", locales.path());
    german.insert("LC_ALL", "de_DE.UTF-8");
    QProcess locale;
    locale.setProcessEnvironment(german);
    locale.start("locale", {"-k", "decimal_point"});
    QVERIFY(locale.waitForFinished(10000));
    QCOMPARE(locale.readAllStandardOutput().trimmed(), QByteArray("decimal_point=\",\""));

    QTemporaryDir plain_folder, german_folder;
    QProcessEnvironment plain = QProcessEnvironment::systemEnvironment();
    plain.insert("LC_ALL", "C");
    const QStringList args{"--frequency", "21.2", "--precalc", "--csv", "run"};
    const BatchRun in_c = run_batch(args, plain_folder.path(), plain);
    const BatchRun in_german = run_batch(args, german_folder.path(), german);
    QCOMPARE(in_c.exit_code, 0);
    QCOMPARE(in_german.err, QByteArray());
    QCOMPARE(in_german.exit_code, 0);
    QCOMPARE(in_german.out, in_c.out);
    QCOMPARE(read_file(QDir(german_folder.path()).filePath("i.txt")),
             read_file(QDir(plain_folder.path()).filePath("i.txt")));
}

void CliCommandsTest::tuningWithoutAZeroSaysSo()
{
    // The 14.15 MHz Pre-calc lengths at 3000 MHz: nec2c 1.3's reactance leaps between about -4 and +1.7 megohms
    // on the finest step instead of crossing zero (segments of 2 * 2.816 / 11 = 0.512 m, a wavelength is 0.1 m).
    QTemporaryDir folder;
    const BatchRun run =
        run_batch({"--frequency", "3000", "--driven", "2.667", "--second", "2.816", "--spacing", "3.001", "optimize-x"},
                  folder.path());
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, 1);
    QCOMPARE(run.out, QByteArray());
    const QString err = QString::fromUtf8(run.err);
    QVERIFY2(err.startsWith("The reactance tuning of the driven loop did not converge"), qPrintable(err));
    QVERIFY2(err.contains("no less than on the step before, so it has no zero to tune to. Segments of 0.512 m exceed "
                          "a tenth of a wavelength"),
             qPrintable(err));
}

QTEST_GUILESS_MAIN(CliCommandsTest)
#include "test_cli_commands.moc"
