// Exports that cannot be written, in the windows: File > Export… and the
// Sweep window's CSV, Touchstone and PNG files say why in one sentence (the
// same one Save's cause comes from), and a device's name typed into the
// export dialog is refused as it is, not written beside it with a suffix.
#include "dialog_keys.h"
#include "ui/analysis_window.h"
#include "unwritable_files.h"
#include "window_fixture.h"

#include <QAction>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <optional>
#include <sys/stat.h>

namespace {

// Sets up targets that refuse an export, triggers the export action and compares the sentence
// shown with the exact one expected. make_target creates or names the target, and the data
// functions pair it with its cause. The main window's failures are read from the fixture, the
// analysis window's through its show_failure hook. Two tests answer the file chooser with a
// prepared path; the last one drives Qt's own dialog by keys.
enum class Target { ReadOnlyFile, Pipe, Folder, DevFull, FullDisk };

// Makes the target in the folder (or names a device) and returns its path.
QString make_target(const QTemporaryDir& dir, Target target, const QByteArray& old_content)
{
    const QString path = dir.filePath("out.file");
    switch (target) {
    // Both start as an ordinary file with old content. The caller makes it unwritable afterwards,
    // since the content could not be put there once the restriction holds.
    case Target::ReadOnlyFile:
    case Target::FullDisk: {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(old_content);
        return path;
    }
    // A failed mkfifo or mkdir gives an empty path, which the callers check before they export.
    case Target::Pipe: return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
    case Target::Folder: return QDir(dir.path()).mkdir("out.file") ? path : QString();
    // A Linux device on which every write fails as if the disk were full; the folder and the old
    // content play no part here.
    case Target::DevFull: return QStringLiteral("/dev/full");
    }
    return {};
}

} // namespace

// Lets QVariant hold a Target, as the test data columns and QFETCH need. The macro has to stand at
// global scope, outside the namespace.
Q_DECLARE_METATYPE(Target)

class ExportFailuresTest : public QObject {
    Q_OBJECT
private slots:
    void fileExportSaysWhy_data();
    void fileExportSaysWhy();
    void analysisExportSaysWhy_data();
    void analysisExportSaysWhy();
    void deviceTypedIntoTheDialogIsRefused();
};

void ExportFailuresTest::fileExportSaysWhy_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("cause");
    QTest::newRow("read-only file") << Target::ReadOnlyFile << "the file is read-only";
    QTest::newRow("pipe") << Target::Pipe << "it is not a regular file";
    QTest::newRow("folder") << Target::Folder << "it is a folder";
    QTest::newRow("/dev/full") << Target::DevFull << "it is not a regular file";
    // The full disk is imitated by a limit on file size, so the system's reason in brackets is
    // about the file's size, not about space.
    QTest::newRow("full disk") << Target::FullDisk
                               << "only part of it could be written (file too large); the disk may be full";
}

void ExportFailuresTest::fileExportSaysWhy()
{
    QFETCH(Target, target);
    QFETCH(QString, cause);
    WindowFixture w;
    // At 26 bytes it is well under the 100-byte limit set below, so only the new export can run
    // into that limit.
    const QByteArray old_content = "CM an earlier export\r\nEN\r\n";
    const QString path = make_target(w.dir, target, old_content);
    QVERIFY(!path.isEmpty());
    w.window.seams().choose_export_file = [&path](const FileDialogRequest&) { return path; };
    {
        // optional builds only the restriction that the row needs. The inner block ends it right
        // after the export, before the old content is read back.
        std::optional<ReadOnlyFile> read_only;
        std::optional<FileSizeLimit> limit; // the deck needs about 700 bytes
        if (target == Target::ReadOnlyFile)
            QVERIFY(read_only.emplace(path).ok());
        // The limit lies between nothing and the whole deck: 100 of about 700 bytes fit, so the
        // write fails partway and not at its start.
        if (target == Target::FullDisk)
            QVERIFY(limit.emplace(100).ok());
        w.window.findChild<QAction*>("actionExport")->trigger();
    }
    // Comparing the whole list also proves that the failure was shown once, not twice.
    QCOMPARE(w.failures, QStringList{"The file " + path + " could not be written: " + cause + "."});
    // A failed export has to leave the earlier file as it was, byte for byte. The other targets
    // have no content to compare, and opening a pipe that has no writer would block.
    if (target == Target::ReadOnlyFile || target == Target::FullDisk)
        QCOMPARE(read_file(path), old_content);
}

// Each row pairs a different export action with a different target, so every target and every
// action is tried once, not every combination.
void ExportFailuresTest::analysisExportSaysWhy_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("cause");
    QTest::newRow("sweep CSV to a pipe") << "actionExportSweepCsv" << Target::Pipe << "it is not a regular file";
    QTest::newRow("pattern CSV to /dev/full")
        << "actionExportPatternCsv" << Target::DevFull << "it is not a regular file";
    QTest::newRow("Touchstone to a folder") << "actionExportSweepS1p" << Target::Folder << "it is a folder";
    QTest::newRow("PNG to a read-only file") << "actionExportSwrPng" << Target::ReadOnlyFile << "the file is read-only";
    QTest::newRow("PNG to a full disk") << "actionExportGainPng" << Target::FullDisk
                                        << "only part of it could be written (file too large); the disk may be full";
}

void ExportFailuresTest::analysisExportSaysWhy()
{
    QFETCH(QString, action);
    QFETCH(Target, target);
    QFETCH(QString, cause);
    WindowFixture w;
    w.window.findChild<QAction*>("actionSweepPattern")->trigger();
    auto* analysis = w.window.findChild<AnalysisWindow*>();
    QStringList shown;
    analysis->show_failure = [&shown](const QString& message) { shown << message; };
    // The spy has to exist before the click, or a finished signal sent early would be missed and
    // the wait would run out.
    QSignalSpy finished(&analysis->engine(), &AnalysisEngine::finished);
    QTest::mouseClick(analysis->findChild<QPushButton*>("buttonUpdate"), Qt::LeftButton);
    QVERIFY(finished.wait(20000));
    // Makes sure there is something to export, so that the failure below comes from the target and
    // not from an empty result.
    QVERIFY(!analysis->result().sweep.isEmpty());

    const QByteArray old_content = "an earlier file";
    const QString path = make_target(w.dir, target, old_content);
    QVERIFY(!path.isEmpty());
    analysis->choose_export_file = [&path](const FileDialogRequest&) { return path; };
    {
        std::optional<ReadOnlyFile> read_only;
        std::optional<FileSizeLimit> limit;
        if (target == Target::ReadOnlyFile)
            QVERIFY(read_only.emplace(path).ok());
        if (target == Target::FullDisk)
            QVERIFY(limit.emplace(100).ok());
        analysis->findChild<QAction*>(action)->trigger();
    }
    QCOMPARE(shown, QStringList{"The file " + path + " could not be written: " + cause + "."});
    if (target == Target::ReadOnlyFile || target == Target::FullDisk)
        QCOMPARE(read_file(path), old_content);
}

void ExportFailuresTest::deviceTypedIntoTheDialogIsRefused()
{
    const QString suffixed = QStringLiteral("/dev/full.nec");
    QFile::remove(suffixed); // left by an earlier run that wrote it
    WindowFixture w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.click("Command1"); // Pre-calc: a model to export

    // Qt's own dialog: the device's name typed key by key, Return; asked
    // whether to replace it, Y for Yes.
    QString question;
    // The steps are arranged before the export is triggered, because the modal dialog runs its own
    // event loop and trigger() returns only once it has closed.
    DialogWatchdog watchdog;
    when(
        &watchdog, [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; },
        [&question] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QWindow* keys = dialog->windowHandle();
            QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
            type_keys(keys, QStringLiteral("/dev/full"));
            // Set up before Return is pressed: the question opens as a second modal box while that
            // key is handled, and has to be answered from inside its event loop.
            when(
                dialog, [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
                [&question] {
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    // Kept for the check at the end, as the box is gone by then; it stays empty if
                    // no question was asked.
                    question = box->text();
                    QTest::keyClick(box->windowHandle(), Qt::Key_Y);
                });
            QTest::keyClick(keys, Qt::Key_Return);
        });
    w.window.findChild<QAction*>("actionExport")->trigger();

    QVERIFY(!watchdog.fired);
    // Noted before the file is removed, and the removal comes before the check, so a failing run
    // leaves nothing behind in /dev.
    const bool written_beside = QFile::exists(suffixed);
    QFile::remove(suffixed);
    QVERIFY2(!written_beside, "the export was written to /dev/full.nec");
    QVERIFY2(question.contains("full"), qPrintable(question));
    QCOMPARE(w.failures, QStringList{"The file /dev/full could not be written: it is not a regular file."});
}

// Written out instead of using QTEST_MAIN because the variable has to be set before QApplication
// is constructed, which is when the platform theme is chosen.
int main(int argc, char** argv)
{
    // Qt's own dialog, whatever desktop theme the environment names.
    qputenv("QT_QPA_PLATFORMTHEME", QByteArray());
    QApplication app(argc, argv);
    ExportFailuresTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_export_failures.moc"
