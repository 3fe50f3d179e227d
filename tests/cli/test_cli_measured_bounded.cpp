// sweep --measured reads the measurement as --open reads a model file: a
// plain file only, and at most 1 MiB and a byte of it. A pipe (with or
// without a writer), a device or a folder is refused at once with its
// sentence, where opening a pipe nobody writes would wait for ever.
#include "cli_testing.h"

#include <QtTest>

#include <sys/stat.h>

class CliMeasuredBoundedTest : public QObject {
    Q_OBJECT
private slots:
    void refusesWhatIsNoPlainFile_data();
    void refusesWhatIsNoPlainFile();
};

void CliMeasuredBoundedTest::refusesWhatIsNoPlainFile_data()
{
    QTest::addColumn<QString>("file"); // absolute, or made in the test's folder
    QTest::addColumn<QString>("cause");
    const QString device = QStringLiteral("it is not a plain file (a device, a pipe or a socket)");
    QTest::newRow("a pipe nobody writes") << "pipe.s1p" << device;
    QTest::newRow("a pipe written for ever") << "endless pipe.s1p" << device;
    QTest::newRow("endless zeros") << "/dev/zero" << device;
    QTest::newRow("a folder") << "folder.s1p" << QStringLiteral("it is a folder");
}

void CliMeasuredBoundedTest::refusesWhatIsNoPlainFile()
{
    QFETCH(QString, file);
    QFETCH(QString, cause);
    QTemporaryDir work;
    QString path = file;
    QProcess writer;
    if (!file.startsWith('/')) {
        path = QDir(work.path()).filePath(file);
        if (file.contains("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QDir(work.path()).mkdir(file));
    }
    if (file.startsWith("endless")) {
        // The shell waits for a reader before "yes" writes line after line.
        writer.start("sh", {"-c", "exec yes '14.15 0.1 0.2' > \"$0\"", path});
        QVERIFY(writer.waitForStarted());
    }

    // Well inside the test's time limit; a reader waiting for a writer would run far past it.
    const BatchRun run = run_batch({"--precalc", "--measured", path, "sweep"}, work.path(),
                                   QProcessEnvironment::systemEnvironment(), 20000);
    if (writer.state() != QProcess::NotRunning) {
        writer.kill();
        writer.waitForFinished();
    }
    QVERIFY2(run.finished, "the program was still reading after 20 s");
    QCOMPARE(run.exit_code, 1);
    QCOMPARE(QString::fromLocal8Bit(run.err), "The file " + path + " could not be opened: " + cause + ".\n");
    QCOMPARE(run.out, QByteArray());
}

QTEST_GUILESS_MAIN(CliMeasuredBoundedTest)
#include "test_cli_measured_bounded.moc"
