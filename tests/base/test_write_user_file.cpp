// The one writer of the files written out for the user (exports, Touchstone
// files, pictures): a target that cannot take the file gets one sentence with
// its cause, and the earlier file stays as it was; a file it replaces keeps
// its mode.
#include "base/replace_file.h"
#include "test_support.h"
#include "unwritable_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <sys/stat.h>

namespace {

// Six ways a target can refuse the file. Only ReadOnlyFile and FullDisk start from an existing
// file, so only these two have old content to check afterwards.
enum class Target { ReadOnlyFile, Pipe, Folder, DevFull, FullDisk, MissingFolder };

} // namespace

// Lets Target travel in the test table's QVariant cells; the macro has to stand outside any
// namespace, after the enum is complete.
Q_DECLARE_METATYPE(Target)

class WriteUserFileTest : public QObject {
    Q_OBJECT
private slots:
    void failureNamesItsCause_data();
    void failureNamesItsCause();
    void replacedFileKeepsItsMode();
};

void WriteUserFileTest::failureNamesItsCause_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("cause"); // %1: the test's folder
    QTest::newRow("read-only file") << Target::ReadOnlyFile << "the file is read-only";
    QTest::newRow("pipe") << Target::Pipe << "it is not a regular file";
    QTest::newRow("folder") << Target::Folder << "it is a folder";
    QTest::newRow("/dev/full") << Target::DevFull << "it is not a regular file";
    QTest::newRow("full disk") << Target::FullDisk
                               << "only part of it could be written (file too large); the disk may be full";
    // The temporary folder does not exist yet when the rows are built, so %1 is filled in by the
    // test itself with cause.arg(dir.path()).
    QTest::newRow("missing folder") << Target::MissingFolder << "the folder %1/none does not exist";
}

void WriteUserFileTest::failureNamesItsCause()
{
    QFETCH(Target, target);
    QFETCH(QString, cause);
    QTemporaryDir dir;
    const QByteArray old_content = "! an earlier file\r\n";
    QString path = dir.filePath("sweep.csv");
    switch (target) {
    case Target::ReadOnlyFile:
    case Target::FullDisk: {
        // The braces of this case end the QFile's life, which closes it and flushes the old
        // content before the writer runs.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old_content);
        break;
    }
    case Target::Pipe: QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); break;
    case Target::Folder: QVERIFY(QDir(dir.path()).mkdir("sweep.csv")); break;
    case Target::DevFull: path = "/dev/full"; break;
    case Target::MissingFolder: path = dir.filePath("none/sweep.csv"); break;
    }

    // Declared outside the block because it is read after the two guards, which live only inside
    // the block, are gone.
    std::optional<Failure> failure;
    {
        std::optional<ReadOnlyFile> read_only;
        std::optional<FileSizeLimit> limit;
        if (target == Target::ReadOnlyFile)
            QVERIFY(read_only.emplace(path).ok());
        if (target == Target::FullDisk)
            QVERIFY(limit.emplace(100).ok());
        // 4000 bytes against a limit of 100 make the write stop part way in the FullDisk row.
        failure = write_user_file(path, QByteArray(4000, 'x'));
    }
    QVERIFY(failure);
    QCOMPARE(failure->sentence, "The file " + path + " could not be written: " + cause.arg(dir.path()) + ".");
    if (target == Target::ReadOnlyFile || target == Target::FullDisk)
        QCOMPARE(read_file(path), old_content);
    // Hidden files are counted so that a leftover temporary file would show, and System is needed
    // to list the pipe. The folder row gives 0 because QDir::Files leaves out directories.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(),
             target == Target::ReadOnlyFile || target == Target::FullDisk || target == Target::Pipe ? 1 : 0);
}

void WriteUserFileTest::replacedFileKeepsItsMode()
{
    QTemporaryDir dir;
    // 0444 can be replaced by root only (who may write anything); 0640 by anyone.
    for (const mode_t mode : {mode_t(0640), mode_t(0444)}) {
        // Base 8 puts the mode into the name as it is usually written: 0640 gives kept-640.nec.
        const QString path = dir.filePath(QStringLiteral("kept-%1.nec").arg(mode, 0, 8));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
        file.close();
        // The mode is set after writing, since an ordinary user could not open a 0444 file for
        // writing.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
        const std::optional<Failure> failure = write_user_file(path, "new");
        if (mode == 0444 && ::geteuid() != 0) {
            QVERIFY(failure);
            QCOMPARE(failure->sentence, "The file " + path + " could not be written: the file is read-only.");
            continue;
        }
        QVERIFY2(!failure, qPrintable(failure ? failure->sentence : QString()));
        QCOMPARE(read_file(path), QByteArray("new"));
        struct stat status = {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        // The mask drops the file type bits: 0100640 & 07777 is 0640.
        QCOMPARE(status.st_mode & 07777, mode);
    }
}

QTEST_GUILESS_MAIN(WriteUserFileTest)
#include "test_write_user_file.moc"
