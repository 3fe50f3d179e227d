// The window's commands take the scratch-file lock of their folder while they
// run and let it go when they end; a folder that another copy of the program
// is working in stops the command with a message.
#include "evaluation/scratch_lock.h"
#include "window_fixture.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

class WindowScratchLockTest : public QObject {
    Q_OBJECT
private slots:
    void lockIsHeldOnlyWhileACommandRuns();
    void folderBusyWithAnotherCopy();
};

void WindowScratchLockTest::lockIsHeldOnlyWhileACommandRuns()
{
    WindowFixture w;
    bool held_during_run = false;
    w.window.session().runs.on_evaluated = [&] { held_during_run = QFile::exists(w.dir.filePath(kScratchLockFile)); };
    w.click("Command4");
    QVERIFY(w.failures.isEmpty());
    QVERIFY(held_during_run);
    QVERIFY(!QFile::exists(w.dir.filePath(kScratchLockFile)));
    QVERIFY(!w.text("Text3").isEmpty());
}

void WindowScratchLockTest::folderBusyWithAnotherCopy()
{
    WindowFixture w;
    // The other copy holds the lock through a whole FB Ref All: the stand-in
    // solver, slowed down, found as nec2c on its PATH.
    QTemporaryDir slow_bin;
    QVERIFY(write_slowed_solver(QDir(slow_bin.path()).filePath("nec2c"), 0.05, fake_solver()));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", slow_bin.path() + ":" + env.value("PATH"));
    QProcess other;
    other.setProcessEnvironment(env);
    other.start(halvane_program(), {"--batch", "--workdir", w.dir.path(), "fb-ref-all"});
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(w.dir.filePath(kScratchLockFile)), 10000);

    w.click("Command4");
    QCOMPARE(w.failures.size(), 1);
    QVERIFY2(w.failures[0].startsWith("Another copy of the program"), qPrintable(w.failures[0]));
    QCOMPARE(w.text("Text3"), QString()); // nothing was computed
    QCOMPARE(w.window.session().runs.evaluations, 0);

    QVERIFY(other.waitForFinished(60000));
    QCOMPARE(other.exitCode(), 0);
    // Free again: the window's next command runs.
    w.click("Command4");
    QCOMPARE(w.failures.size(), 1);
    QVERIFY(!w.text("Text3").isEmpty());
}

QTEST_MAIN(WindowScratchLockTest)
#include "test_window_scratch_lock.moc"
