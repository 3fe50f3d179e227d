// Many bands at once: every row is what a lone run of that band prints, the
// rows come in the order given whatever order the bands end in, and a band
// that fails is reported in its row without stopping the others.
#include "cli_testing.h"

#include "base/command_error.h"
#include "commands/basic_commands.h"
#include "hanging_solver.h"
#include "nec/private_folder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QtTest>

#include <csignal>
#include <memory>
#include <unistd.h>
#include <vector>

class CliBandsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void rowsEqualLoneRunsInTheOrderGiven();
    void failedBandStaysInItsRow();
    void stoppedRunRemovesItsFolders_data();
    void stoppedRunRemovesItsFolders();
    void killedRunLeavesNothingRunningAndALaterRunTidiesUp();
};

void CliBandsTest::initTestCase()
{
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
}

void CliBandsTest::rowsEqualLoneRunsInTheOrderGiven()
{
    const QStringList bands{"28.5", "14.15", "24.94", "18.118", "21.2"};

    // The order of the rows is plumbing: the stand-in solver does the work,
    // found as nec2c on PATH behind a script that notes every solved deck's
    // frequency and holds back the first band given, so that it ends last.
    // (The bands' real solver path is tested below, with nec2c.)
    QTemporaryDir bin, temporary, current;
    const QString log = QDir(bin.path()).filePath("solved.log");
    QVERIFY(write_executable(QDir(bin.path()).filePath("nec2c"),
                             "#!/bin/sh\n"
                             "case \"$(grep '^FR' i.txt)\" in *' 28.5 '*) sleep 0.05 ;; esac\n'"
                                 + fake_solver().toUtf8()
                                 + "' \"$@\"\nstatus=$?\n"
                                   "grep '^FR' i.txt >> '"
                                 + log.toUtf8() + "'\nexit $status\n"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", bin.path() + ":" + env.value("PATH"));
    env.insert("TMPDIR", temporary.path());

    const BatchRun run = run_batch(
        QStringList{"bands"} + bands + QStringList{"--command", "opt-fb", "-j", "5", "--csv"}, current.path(), env);
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(run.err, QByteArray());

    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    QCOMPARE(lines.value(0),
             QByteArray("frequency,driven,second,spacing,resistance,reactance,forward_gain,"
                        "front_to_back,solver_runs,error"));
    const QList<QHash<QString, QString>> rows = csv_records(run.out);
    QCOMPARE(rows.size(), bands.size());

    // The first band given was the last to end, yet its row comes first.
    const QList<QByteArray> solved = read_file(log).trimmed().split('\n');
    QVERIFY2(solved.constLast().contains(" 28.5 "), solved.constLast().constData());

    // A lone run of each band, all at once, each in a folder of its own.
    std::vector<std::unique_ptr<QTemporaryDir>> alone_folders;
    std::vector<std::unique_ptr<QProcess>> lone_runs;
    for (const QString& band : bands) {
        alone_folders.push_back(std::make_unique<QTemporaryDir>());
        lone_runs.push_back(std::make_unique<QProcess>());
        lone_runs.back()->setWorkingDirectory(alone_folders.back()->path());
        lone_runs.back()->setProcessEnvironment(env);
        lone_runs.back()->start(halvane_program(), {"--batch", "--frequency", band, "--precalc", "opt-fb", "--csv"});
    }
    for (qsizetype i = 0; i < bands.size(); ++i) {
        const QHash<QString, QString>& row = rows[i];
        QCOMPARE(row.value("frequency"), bands[i]);
        QCOMPARE(row.value("error"), QString());
        QProcess& lone = *lone_runs[size_t(i)];
        QVERIFY(lone.waitForFinished(120000));
        QCOMPARE(lone.exitCode(), 0);
        const QHash<QString, QString> expected = csv_records(lone.readAllStandardOutput()).value(0);
        for (const char* key :
             {"driven", "second", "spacing", "resistance", "reactance", "forward_gain", "front_to_back", "solver_runs"})
            QCOMPARE(row.value(key), expected.value(key));
    }

    // Each band worked in a private folder of its own, removed afterwards.
    QCOMPARE(folder_entries(temporary.path()), QStringList());
    QCOMPARE(folder_entries(current.path()), QStringList());
}

void CliBandsTest::failedBandStaysInItsRow()
{
    QString zero_frequency;
    {
        TestSession core;
        core.boxes.set_text(Box::Text9, "0");
        try {
            pre_calc_quad(core.session);
        } catch (const CommandError& error) {
            zero_frequency = error.message();
        }
    }
    QVERIFY(!zero_frequency.isEmpty());

    QTemporaryDir current;
    const QStringList args{"bands", "14.15", "0", "21.2", "--command", "run", "-j", "2"};
    const BatchRun text = run_batch(args, current.path());
    const BatchRun json = run_batch(args + QStringList{"--json"}, current.path());
    QCOMPARE(text.exit_code, 1);
    QCOMPARE(json.exit_code, 1);

    const QStringList lines = QString::fromUtf8(text.out).trimmed().split('\n');
    QCOMPARE(lines.size(), 5); // title, header, three bands
    QCOMPARE(lines[0], QString("Run once, each band from its Pre-calc model"));
    QVERIFY(lines[1].startsWith("MHz "));
    QVERIFY(lines[2].startsWith("14.15 "));
    QVERIFY(QRegularExpression("^0 +failed: " + QRegularExpression::escape(zero_frequency) + "$")
                .match(lines[3])
                .hasMatch());
    QVERIFY(lines[4].startsWith("21.2 "));
    QVERIFY2(lines[4].contains(" 1.780 "), qPrintable(lines[4])); // its own Pre-calc model

    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(json.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(object.value("command").toString(), QString("run"));
    const QJsonArray rows = object.value("bands").toArray();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0].toObject().value("frequency").toDouble(), 14.15);
    QCOMPARE(rows[0].toObject().value("driven").toDouble(), 2.667);
    QCOMPARE(rows[0].toObject().value("solver_runs").toInt(), 1);
    QCOMPARE(rows[1].toObject().value("error").toString(), zero_frequency);
    QVERIFY(!rows[1].toObject().contains("driven"));
    QCOMPARE(rows[2].toObject().value("second").toDouble(), 1.88);
    QCOMPARE(folder_entries(current.path()), QStringList());
}

void CliBandsTest::stoppedRunRemovesItsFolders_data()
{
    QTest::addColumn<int>("signal_number");
    QTest::addColumn<bool>("whole_group"); // as a terminal's Ctrl+C reaches the bands too
    QTest::newRow("terminated") << int(SIGTERM) << false;
    QTest::newRow("interrupted with its bands") << int(SIGINT) << true;
}

void CliBandsTest::stoppedRunRemovesItsFolders()
{
    QFETCH(int, signal_number);
    QFETCH(bool, whole_group);
    // A solver slow enough that the bands are still running when the stop comes.
    QTemporaryDir bin, temporary, current;
    QVERIFY(write_slowed_solver(QDir(bin.path()).filePath("nec2c"), 0.2));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", bin.path() + ":" + env.value("PATH"));
    env.insert("TMPDIR", temporary.path());

    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(current.path());
    // A process group of its own, which its bands join.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(halvane_program(), {"--batch", "bands", "14.15", "21.2", "28.5", "-j", "2"});
    QTRY_VERIFY_WITH_TIMEOUT(folder_entries(temporary.path()).size() == 2, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(
        QFile::exists(QDir(temporary.path()).filePath(folder_entries(temporary.path()).value(0) + "/i.txt")), 10000);
    const pid_t pid = pid_t(process.processId());
    QCOMPARE(::kill(whole_group ? -pid : pid, signal_number), 0);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 128 + signal_number);
    QCOMPARE(process.readAllStandardOutput(), QByteArray()); // no table of a run cut short
    QCOMPARE(folder_entries(temporary.path()), QStringList());
}

namespace {

// The ids of the running processes whose parent is the given one.
QList<qint64> children_of(qint64 parent)
{
    QList<qint64> children;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        const QByteArray stat = read_file("/proc/" + entry + "/stat");
        const qsizetype close = stat.lastIndexOf(')');
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (close > 0 && fields.size() > 1 && fields[1].toLongLong() == parent && process_alive(entry.toLongLong()))
            children << entry.toLongLong();
    }
    return children;
}

} // namespace

void CliBandsTest::killedRunLeavesNothingRunningAndALaterRunTidiesUp()
{
    // A stand-in solver that starts a child, notes its id, and never ends.
    QTemporaryDir bin, notes, temporary, current;
    QVERIFY(write_executable(QDir(bin.path()).filePath("nec2c"), QByteArray("#!/bin/sh\n") + kSolverWithHangingChild));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", bin.path() + ":" + env.value("PATH"));
    env.insert("TMPDIR", temporary.path());
    env.insert("HALVANE_TEST_NOTES", notes.path());

    QProcess parent;
    parent.setProcessEnvironment(env);
    parent.setWorkingDirectory(current.path());
    parent.start(halvane_program(), {"--batch", "bands", "14.15", "21.2", "--command", "run", "-j", "2"});
    QVERIFY(parent.waitForStarted());
    ProcessReaper reaper;
    QTRY_COMPARE_WITH_TIMEOUT(QDir(notes.path()).entryList(QDir::Files).size(), 2, 10000);
    const QList<qint64> bands = children_of(parent.processId());
    QCOMPARE(bands.size(), 2);
    const NotedIds noted = noted_ids(notes.path());
    QCOMPARE(noted.written.size(), 2);
    reaper.pids << bands << noted.solvers << noted.written;
    const QStringList folders = folder_entries(temporary.path());
    QCOMPARE(folders.size(), 2);

    // Killed outright, the parent can end nothing itself: its bands, their
    // solvers and the solvers' children end all the same.
    QCOMPARE(::kill(pid_t(parent.processId()), SIGKILL), 0);
    QVERIFY(parent.waitForFinished(5000));
    for (qint64 pid : reaper.pids)
        QTRY_VERIFY_WITH_TIMEOUT(!process_alive(pid), 5000);
    // Only its private folders are left, for a later run to remove.
    QCOMPARE(folder_entries(temporary.path()), folders);

    // A later run removes them, but not a folder of that naming that a live
    // process holds, nor one without the lock that says whose it is.
    const QString held = QDir(temporary.path()).filePath("halvane-band-held");
    QVERIFY(QDir().mkpath(held));
    QLockFile holder(QDir(held).filePath(kPrivateFolderLock));
    QVERIFY(holder.tryLock(0));
    QVERIFY(QDir().mkpath(QDir(temporary.path()).filePath("halvane-band-unlocked")));
    env.insert("PATH", QFileInfo(real_solver()).absolutePath() + ":/usr/bin:/bin");
    const BatchRun later = run_batch({"bands", "14.15", "--command", "run"}, current.path(), env);
    QVERIFY(later.finished);
    QCOMPARE(later.exit_code, 0);
    QCOMPARE(folder_entries(temporary.path()), (QStringList{"halvane-band-held", "halvane-band-unlocked"}));
}

QTEST_GUILESS_MAIN(CliBandsTest)
#include "test_cli_bands.moc"
