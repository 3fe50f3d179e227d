// --open reads a model file as the window's Open does: a plain file, and at
// most 1 MiB and a byte of it. A device, a pipe or a huge file is refused at
// once with its sentence, where reading it would never end (or end only when
// the memory does).
#include "cli_testing.h"

#include <QtTest>

#include <sys/stat.h>

class CliOpenBoundedTest : public QObject {
    Q_OBJECT
private slots:
    void refusesWhatIsNoModelFile_data();
    void refusesWhatIsNoModelFile();
};

void CliOpenBoundedTest::refusesWhatIsNoModelFile_data()
{
    QTest::addColumn<QString>("file"); // absolute, or made in the test's folder
    QTest::addColumn<QString>("cause");
    const QString device = QStringLiteral("it is not a plain file (a device, a pipe or a socket)");
    QTest::newRow("endless zeros") << "/dev/zero" << device;
    QTest::newRow("endless random bytes") << "/dev/urandom" << device;
    QTest::newRow("a pipe nobody writes") << "pipe" << device;
    QTest::newRow("a pipe written for ever") << "endless pipe" << device;
    // Sparse: 4 GiB that take no room on the disk.
    QTest::newRow("a plain file of 4 GiB") << "huge.nec"
                                           << "it is larger than 1 MiB, far more than a model file";
}

void CliOpenBoundedTest::refusesWhatIsNoModelFile()
{
    QFETCH(QString, file);
    QFETCH(QString, cause);
    QTemporaryDir work;
    QString path = file;
    QProcess writer;
    if (!file.startsWith('/')) {
        path = QDir(work.path()).filePath(file);
        if (file.contains("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QFile huge(path);
            QVERIFY(huge.open(QIODevice::WriteOnly));
            QVERIFY(huge.resize(4LL << 30));
        }
    }
    if (file == "endless pipe") {
        // The shell waits for a reader before "yes" writes card after card.
        writer.start("sh", {"-c", "exec yes 'GW 1,11,0,2.667,13.2687,0,-2.667,13.2687,.001,' > \"$0\"", path});
        QVERIFY(writer.waitForStarted());
    }

    // Well inside the test's time limit; a read without end would run far past it.
    const BatchRun run =
        run_batch({"--open", path, "run"}, work.path(), QProcessEnvironment::systemEnvironment(), 20000);
    if (writer.state() != QProcess::NotRunning) {
        writer.kill();
        writer.waitForFinished();
    }
    QVERIFY2(run.finished, "the program was still reading after 20 s");
    QCOMPARE(run.exit_code, 1);
    QCOMPARE(QString::fromLocal8Bit(run.err), "The model file " + path + " could not be opened: " + cause + ".\n");
    QCOMPARE(run.out, QByteArray());
}

QTEST_GUILESS_MAIN(CliOpenBoundedTest)
#include "test_cli_open_bounded.moc"
