// The files the command line writes for other programs (--export, sweep
// --touchstone, sheet --pdf): a name given without a suffix gets its type's,
// as the window's dialogs add it; a device or a pipe is refused as named,
// with the cause in the one sentence every writer gives.
#include "cli_testing.h"

#include <QtTest>

#include <sys/stat.h>

class CliWrittenFilesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void nameWithoutSuffixGetsItsTypes_data();
    void nameWithoutSuffixGetsItsTypes();
    void fileThatCannotBeWrittenSaysWhy_data();
    void fileThatCannotBeWrittenSaysWhy();
};

void CliWrittenFilesTest::initTestCase()
{
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
}

void CliWrittenFilesTest::nameWithoutSuffixGetsItsTypes_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("written");
    QTest::newRow("Touchstone") << QStringList{"--points", "5", "--touchstone", "model", "sweep"} << "model.s1p";
    QTest::newRow("export") << QStringList{"--export", "for-xnec2c", "run"} << "for-xnec2c.nec";
    QTest::newRow("sheet") << QStringList{"--pdf", "sheet", "sheet"} << "sheet.pdf";
    QTest::newRow("a suffix of the user's own")
        << QStringList{"--points", "5", "--touchstone", "model.txt", "sweep"} << "model.txt";
}

void CliWrittenFilesTest::nameWithoutSuffixGetsItsTypes()
{
    QFETCH(QStringList, args);
    QFETCH(QString, written);
    QTemporaryDir work;
    const BatchRun run = run_batch(QStringList{"--precalc"} + args, work.path());
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(QDir(work.path()).entryList(QDir::Files).filter(QRegularExpression("^(?!i\\.txt$|o\\.txt$)")),
             QStringList{written});
}

void CliWrittenFilesTest::fileThatCannotBeWrittenSaysWhy_data()
{
    QTest::addColumn<QStringList>("args"); // %1: the target
    QTest::addColumn<QString>("target");   // absolute, or a pipe or folder made in the test's folder
    QTest::addColumn<QString>("cause");
    QTest::newRow("export to /dev/full") << QStringList{"--export", "%1", "run"} << "/dev/full"
                                         << "it is not a regular file";
    QTest::newRow("Touchstone to a pipe") << QStringList{"--points", "5", "--touchstone", "%1", "sweep"} << "pipe"
                                          << "it is not a regular file";
    QTest::newRow("Touchstone to a folder") << QStringList{"--points", "5", "--touchstone", "%1", "sweep"} << "folder"
                                            << "it is a folder";
}

void CliWrittenFilesTest::fileThatCannotBeWrittenSaysWhy()
{
    QFETCH(QStringList, args);
    QFETCH(QString, target);
    QFETCH(QString, cause);
    QTemporaryDir work;
    QString path = target;
    if (target == "pipe") {
        path = work.filePath(target);
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (target == "folder") {
        path = work.filePath(target);
        QVERIFY(QDir(work.path()).mkdir(target));
    }
    args.replaceInStrings("%1", path);
    const BatchRun run =
        run_batch(QStringList{"--precalc"} + args, work.path(), QProcessEnvironment::systemEnvironment(), 60000);
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, 1);
    QCOMPARE(QString::fromLocal8Bit(run.err), "The file " + path + " could not be written: " + cause + ".\n");
    // Nothing beside it with a suffix.
    QVERIFY(!QFile::exists(path + ".nec") && !QFile::exists(path + ".s1p"));
}

QTEST_GUILESS_MAIN(CliWrittenFilesTest)
#include "test_cli_written_files.moc"
