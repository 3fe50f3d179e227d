#include "base/command_error.h"
#include "commands/basic_commands.h"
#include "evaluation/scratch_lock.h"
#include "evaluation/solver_run.h"
#include "model/session_start.h"
#include "scoped_env.h"
#include "test_session.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QtTest>

#include <csignal>

namespace {

QString failure_of(Session& s)
{
    try {
        run_once(s);
    } catch (const CommandError& e) {
        return e.message();
    }
    return {};
}

// A command of the program run as a process of its own in the folder.
void start_command(QProcess& process, const QString& folder, const QStringList& args,
                   const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    process.setProcessEnvironment(env);
    process.start(halvane_program(), QStringList{"--batch", "--json", "--workdir", folder} + args);
}

// The front-to-back ratio a command printed.
double front_to_back_of(const QByteArray& output)
{
    return QJsonDocument::fromJson(output).object().value("front_to_back").toDouble();
}

} // namespace

class ScratchLockTest : public QObject {
    Q_OBJECT
private slots:
    void secondSessionInTheFolderIsStopped();
    void lockFollowsTheWorkingDirectory();
    void lockOfADeadCopyIsTakenOver();
    void twoProcessesInOneFolder();
    void runAfterAKilledCopySaysNothingOfTheLock();
};

void ScratchLockTest::secondSessionInTheFolderIsStopped()
{
    TestSession first;
    first.session.solver.program = fake_solver();
    HeadlessSession second(first.dir.path());
    second.session.solver.program = fake_solver();

    hold_scratch_folder(first.session.folder);
    QVERIFY(QFile::exists(first.path(kScratchLockFile)));
    const QString message = failure_of(second.session);
    QVERIFY2(message.startsWith("Another copy of the program"), qPrintable(message));
    QVERIFY(message.contains(QString::number(QCoreApplication::applicationPid())));
    QVERIFY(!QFile::exists(first.path("i.txt")));
    QVERIFY(!QFile::exists(first.path("o.txt")));
    QCOMPARE(second.session.runs.evaluations, 0);

    // Between commands the folder is free again.
    release_scratch_folder(first.session.folder);
    QVERIFY(!QFile::exists(first.path(kScratchLockFile)));
    QCOMPARE(failure_of(second.session), QString());
    QCOMPARE(second.session.m.ff, 1);
    QVERIFY(QFile::exists(first.path(kScratchLockFile))); // held until the command ends
    release_scratch_folder(second.session.folder);
    QVERIFY(!QFile::exists(first.path(kScratchLockFile)));
}

void ScratchLockTest::lockFollowsTheWorkingDirectory()
{
    TestSession t;
    t.session.solver.program = fake_solver();
    QCOMPARE(failure_of(t.session), QString());
    QVERIFY(QFile::exists(t.path(kScratchLockFile)));

    QTemporaryDir other;
    t.session.folder.path = other.path();
    QCOMPARE(failure_of(t.session), QString());
    QVERIFY(!QFile::exists(t.path(kScratchLockFile)));
    QVERIFY(QFile::exists(QDir(other.path()).filePath(kScratchLockFile)));
    release_scratch_folder(t.session.folder);
}

void ScratchLockTest::lockOfADeadCopyIsTakenOver()
{
    TestSession t;
    t.session.solver.program = fake_solver();
    QProcess gone;
    gone.start("/bin/true");
    QVERIFY(gone.waitForStarted());
    const qint64 dead_pid = gone.processId();
    QVERIFY(gone.waitForFinished());
    // What a copy that died while holding the lock left behind: its id,
    // name, host, machine and boot, one to a line.
    const QByteArray info = QByteArray::number(dead_pid) + "\nhalvane\n" + QSysInfo::machineHostName().toUtf8() + "\n"
        + QSysInfo::machineUniqueId() + "\n" + QSysInfo::bootUniqueId() + "\n";
    t.write(kScratchLockFile, info);

    QCOMPARE(failure_of(t.session), QString());
    QCOMPARE(t.session.m.ff, 1);
}

void ScratchLockTest::twoProcessesInOneFolder()
{
    // The lock is plumbing: the copies run the stand-in solver, found as nec2c
    // on their PATH (the first copy's a little slowed down), with gains that
    // make the result depend on the second loop: front-to-back is best at 3.2.
    const ScopedEnv f("FAKE_FGAIN", "7,3.3,1");
    const ScopedEnv r("FAKE_RGAIN", "-20,3.0,-0.5");
    QTemporaryDir shared, lone, slow_bin, bin;
    QVERIFY(write_slowed_solver(QDir(slow_bin.path()).filePath("nec2c"), 0.03, fake_solver()));
    QVERIFY(write_slowed_solver(QDir(bin.path()).filePath("nec2c"), 0, fake_solver()));
    QProcessEnvironment slow_env = QProcessEnvironment::systemEnvironment();
    slow_env.insert("PATH", slow_bin.path() + ":" + slow_env.value("PATH"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", bin.path() + ":" + env.value("PATH"));

    QProcess first, second, alone;
    start_command(first, shared.path(), {"fb-ref-all"}, slow_env);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QDir(shared.path()).filePath(kScratchLockFile)), 10000);

    // Another design in the same folder while the first runs.
    start_command(second, shared.path(), {"--frequency", "21.2", "--driven", "1.78", "--spacing", "2", "fb-ref-all"},
                  env);
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitCode(), 1);
    const QString busy = QString::fromLocal8Bit(second.readAllStandardError());
    QVERIFY2(busy.startsWith("Another copy of the program (process " + QString::number(first.processId())),
             qPrintable(busy));
    QVERIFY(first.state() == QProcess::Running); // the second one stopped at once

    QVERIFY(first.waitForFinished(60000));
    QCOMPARE(first.exitCode(), 0);
    start_command(alone, lone.path(), {"fb-ref-all"}, env);
    QVERIFY(alone.waitForFinished(60000));
    QCOMPARE(alone.exitCode(), 0);
    const QByteArray result = first.readAllStandardOutput();
    const double fb = front_to_back_of(result);
    QVERIFY2(fb >= 20 && fb < 30, result.constData()); // an F/B ratio of some twenty-odd dB was found
    QCOMPARE(result, alone.readAllStandardOutput());
}

void ScratchLockTest::runAfterAKilledCopySaysNothingOfTheLock()
{
    // A copy killed while its solver runs leaves its lock behind; the next
    // command in the folder takes the lock over, removes it when done and
    // prints nothing on its error output (no warning from the lock file).
    QTemporaryDir folder, hanging_bin, bin;
    const QString noted = QDir(hanging_bin.path()).filePath("solver.pid");
    QVERIFY(write_executable(QDir(hanging_bin.path()).filePath("nec2c"),
                             "#!/bin/sh\necho $$ > '" + noted.toUtf8() + "'\nexec sleep 60\n"));
    QVERIFY(write_slowed_solver(QDir(bin.path()).filePath("nec2c"), 0, fake_solver()));
    QProcessEnvironment hanging_env = QProcessEnvironment::systemEnvironment();
    hanging_env.insert("PATH", hanging_bin.path() + ":" + hanging_env.value("PATH"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", bin.path() + ":" + env.value("PATH"));
    const QString lock = QDir(folder.path()).filePath(kScratchLockFile);

    QProcess killed;
    start_command(killed, folder.path(), {"fb-ref-all"}, hanging_env);
    QTRY_VERIFY_WITH_TIMEOUT(QFile(noted).size() > 0, 10000);
    QVERIFY(QFile::exists(lock));
    killed.kill();
    QFile pid_file(noted);
    QVERIFY(pid_file.open(QIODevice::ReadOnly));
    const pid_t solver = pid_t(pid_file.readAll().trimmed().toLongLong());
    QVERIFY(solver > 0);
    const auto end_solver = qScopeGuard([solver] { ::kill(solver, SIGKILL); }); // the killed copy's orphan
    QVERIFY(killed.waitForFinished(5000));
    QVERIFY(QFile::exists(lock));

    QProcess next;
    start_command(next, folder.path(), {"run"}, env);
    QVERIFY(next.waitForFinished(30000));
    QCOMPARE(next.exitCode(), 0);
    QCOMPARE(next.readAllStandardError(), QByteArray());
    QVERIFY(!QFile::exists(lock));
}

QTEST_GUILESS_MAIN(ScratchLockTest)
#include "test_scratch_lock.moc"
