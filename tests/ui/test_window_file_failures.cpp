// Open and Save that do not happen, in the window: the user is told why,
// and nothing moves (the caption, the folder of the scratch files, the name
// the next Save proposes), so the next command runs as before.
#include "dialog_keys.h"
#include "ui/file_chooser.h"
#include "unwritable_files.h"
#include "window_fixture.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QtTest>

#include <optional>

namespace {

// Triggers the window's menu actions with the file dialogs replaced by lambdas that return a
// prepared path, then checks the collected failure messages and the window's state. The save test
// runs once per data row, each pairing a kind of obstacle with the cause the message must give.
// The open test loads a good file, then one that is too long, and ends in the real Save dialog,
// worked by keys under a watchdog.
enum class Unwritable { ReadOnlyFile, FolderNobodyMayWrite, FullDisk };

void trigger(WindowFixture& w, const char* action)
{
    w.window.findChild<QAction*>(QString::fromLatin1(action))->trigger();
}

// A model file of the given number of lines: a deck, then comments.
QByteArray model_file_of(int count)
{
    QByteArray bytes = read_file(fixture_path("deck-14.15.txt"));
    // Lines are counted by their line feeds and each padding adds one, so a deck already at or
    // above the count comes back unchanged.
    for (int lines = int(bytes.count('\n')); lines < count; ++lines)
        bytes += "CM padding\r\n";
    return bytes;
}

} // namespace

// Lets the rows carry the enum through QTest's columns; it must stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Unwritable)

class WindowFileFailuresTest : public QObject {
    Q_OBJECT
private slots:
    void failedSaveSaysWhyAndMovesNothing_data();
    void failedSaveSaysWhyAndMovesNothing();
    void failedOpenSaysWhyAndTheNextSaveAsks();
};

void WindowFileFailuresTest::failedSaveSaysWhyAndMovesNothing_data()
{
    QTest::addColumn<Unwritable>("unwritable");
    QTest::addColumn<QString>("cause");
    QTest::newRow("read-only file") << Unwritable::ReadOnlyFile << "the file is read-only";
    QTest::newRow("folder nobody may write")
        << Unwritable::FolderNobodyMayWrite << "no file could be made in its folder (permission denied)";
    // The full disk is imitated by a limit on file size, hence "file too large" as the system's
    // reason.
    QTest::newRow("full disk") << Unwritable::FullDisk
                               << "only part of it could be written (file too large); the disk may be full";
}

void WindowFileFailuresTest::failedSaveSaysWhyAndMovesNothing()
{
    QFETCH(Unwritable, unwritable);
    QFETCH(QString, cause);
    WindowFixture w;
    w.window.session().solver.program = fake_solver();
    w.click("Command1");
    QVERIFY(QDir(w.dir.path()).mkdir("models"));
    // On Linux /sys refuses new files even to root, so this row does not depend on who runs the
    // tests.
    const QString target = unwritable == Unwritable::FolderNobodyMayWrite ? QStringLiteral("/sys/quad.nec")
                                                                          : w.dir.filePath("models/quad.nec");
    const QByteArray old_content = "CM my old model\r\nEN\r\n";
    if (unwritable != Unwritable::FolderNobodyMayWrite) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old_content);
    }
    const QString title = w.window.windowTitle();
    const QString workdir = w.window.session().folder.path;
    w.window.seams().choose_save_file = [&](const FileDialogRequest&) { return target; };

    {
        // Both guards end with this block, straight after the save, so they are gone before the
        // file is read back and Run once is clicked.
        std::optional<ReadOnlyFile> read_only;
        std::optional<FileSizeLimit> limit; // the model file needs about 800 bytes
        if (unwritable == Unwritable::ReadOnlyFile)
            QVERIFY(read_only.emplace(target).ok());
        // 100 lies above zero and well below the 800 or so needed, so the write starts and then
        // breaks off partway.
        if (unwritable == Unwritable::FullDisk)
            QVERIFY(limit.emplace(100).ok());
        trigger(w, "actionSaveFile");
    }

    QCOMPARE(w.failures, QStringList{"The model file " + target + " could not be saved: " + cause + "."});
    QCOMPARE(w.window.windowTitle(), title);
    QCOMPARE(w.window.session().folder.path, workdir);
    // No file was opened before, so a name here could only come from the save that failed.
    QCOMPARE(w.window.session().m.necfilename, QString());
    if (unwritable != Unwritable::FolderNobodyMayWrite)
        QCOMPARE(read_file(target), old_content);
    // The scratch files stay where they were: the next Run once works there.
    w.click("Command4");
    QCOMPARE(w.failures.size(), 1);
    QVERIFY(QFile::exists(w.dir.filePath("i.txt")));
    QVERIFY(!w.text("Text3").isEmpty());
}

void WindowFileFailuresTest::failedOpenSaysWhyAndTheNextSaveAsks()
{
    WindowFixture w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    const QString good = w.dir.filePath("good.nec");
    const QString too_long = w.dir.filePath("toolong.nec");
    QFile::copy(fixture_path("deck-14.15.txt"), good);
    {
        QFile file(too_long);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(model_file_of(101));
    }
    const QByteArray too_long_content = read_file(too_long);

    QString chosen = good;
    // The lambda holds chosen by reference, so assigning to it below redirects the next Open.
    w.window.seams().choose_open_file = [&](const FileDialogRequest&) { return chosen; };
    trigger(w, "actionOpenFile");
    QCOMPARE(w.window.windowTitle(), QStringLiteral("Brennick - good.nec"));
    // An edit made after the good file was loaded: it shows whether the failed Open touches the
    // boxes.
    w.type_into("Text5", "2.5");
    chosen = too_long;
    trigger(w, "actionOpenFile");

    QCOMPARE(w.failures,
             QStringList{"The model file " + too_long + " could not be opened: it has more than 100 lines."});
    QCOMPARE(w.window.windowTitle(), QStringLiteral("Brennick - good.nec"));
    QCOMPARE(w.text("Text5"), QStringLiteral("2.5"));
    QCOMPARE(w.window.session().m.necfilename, good);

    // The real Save dialog proposes good.nec, which exists and was not picked
    // in this dialog: Return asks first, No goes back, Escape saves nothing.
    w.window.seams().choose_save_file = save_file_dialog(&w.window);
    QString proposed;
    QString question;
    DialogWatchdog watchdog;
    // Set up before the action is triggered, because the dialog holds that call until it closes.
    when(
        &watchdog, [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; },
        [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // With nothing selected, value(0) gives an empty string, and the comparison below
            // fails instead of the lookup.
            proposed = dialog->selectedFiles().value(0);
            // Waits for the question box, and is set up before Return so that it is ready when the
            // box appears.
            when(
                &watchdog, [dialog] { return QApplication::activeModalWidget() != dialog; },
                [&] {
                    question = QApplication::activeModalWidget()->findChild<QLabel*>("qt_msgbox_label")->text();
                    QTest::keyClick(keyboard_window(), Qt::Key_N);
                });
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
            // Escape must reach the file dialog, so wait until the question has closed and the
            // dialog is the active modal widget again.
            QTRY_COMPARE(QApplication::activeModalWidget(), dialog);
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
        });
    trigger(w, "actionSaveFile");
    QVERIFY2(!watchdog.fired, "the dialog took no keys and had to be closed");
    QCOMPARE(proposed, good);
    QCOMPARE(question, "The file good.nec already exists in " + w.dir.path() + ". Replace it?");
    QCOMPARE(read_file(too_long), too_long_content);
    QCOMPARE(read_file(good), read_file(fixture_path("deck-14.15.txt")));
    // Still only the failed Open: cancelling a Save is not reported as a failure.
    QCOMPARE(w.failures.size(), 1);
}

int main(int argc, char** argv)
{
    // Qt's own dialog, whatever desktop theme the environment names.
    qputenv("QT_QPA_PLATFORMTHEME", QByteArray());
    // Built after the variable is set, since Qt picks its platform theme while constructing the
    // application.
    QApplication app(argc, argv);
    WindowFileFailuresTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_file_failures.moc"
