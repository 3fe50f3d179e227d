// File -> Open File and File -> Save File with Qt's own file dialog, not a
// stand-in: the dialog opens inside the running command, so it must take
// keys and clicks while the rest of the window stays deaf.
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QListView>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// A dialog that never closes fails the test after this instead of hanging it.
constexpr int kWatchdogMs = 8000;

QFileDialog* open_file_dialog_widget()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QFileDialog*>(top))
            return dialog;
    return nullptr;
}

// Waits for the running command's file dialog to come up, then works it as
// a user would. A watchdog closes the dialog if it is still open much later.
class DialogDriver : public QObject {
public:
    explicit DialogDriver(std::function<void(QFileDialog*)> act) : act_(std::move(act))
    {
        connect(&poll_, &QTimer::timeout, this, [this] {
            // Up and in front, as a user sees it before typing.
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || QApplication::activeWindow() != dialog)
                return;
            poll_.stop();
            acted = true;
            act_(dialog);
        });
        poll_.start(10);
        watchdog_.setSingleShot(true);
        connect(&watchdog_, &QTimer::timeout, this, [this] {
            poll_.stop();
            if (QFileDialog* dialog = open_file_dialog_widget(); dialog && dialog->isVisible()) {
                watchdog_fired = true;
                dialog->reject();
            }
        });
        watchdog_.start(kWatchdogMs);
    }

    bool acted = false;
    bool watchdog_fired = false;

private:
    std::function<void(QFileDialog*)> act_;
    QTimer poll_;
    QTimer watchdog_;
};

QLineEdit* file_name_edit(QFileDialog* dialog)
{
    return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

enum class Menu { Open, Save };
enum class Answer { TypeAndEnter, Escape, AllFilesThenTypeAndEnter };

} // namespace

Q_DECLARE_METATYPE(Menu)
Q_DECLARE_METATYPE(Answer)

class RealFileDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void dialogInsideTheRunningCommand_data();
    void dialogInsideTheRunningCommand();
};

void RealFileDialogsTest::init()
{
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
}

void RealFileDialogsTest::dialogInsideTheRunningCommand_data()
{
    QTest::addColumn<Menu>("menu");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("name"); // the file typed, in the folder "models"
    QTest::newRow("open: type a path, Enter") << Menu::Open << Answer::TypeAndEnter << "quad.nec";
    QTest::newRow("open: Escape") << Menu::Open << Answer::Escape << "quad.nec";
    // The file-type list is a popup window of its own inside the dialog.
    QTest::newRow("open: All Files from the type list, then a path")
        << Menu::Open << Answer::AllFilesThenTypeAndEnter << "quad.deck";
    QTest::newRow("save: type a path, Enter") << Menu::Save << Answer::TypeAndEnter << "saved.nec";
    QTest::newRow("save: Escape") << Menu::Save << Answer::Escape << "saved.nec";
}

void RealFileDialogsTest::dialogInsideTheRunningCommand()
{
    QFETCH(Menu, menu);
    QFETCH(Answer, answer);
    QFETCH(QString, name);

    WindowFixture w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QVERIFY(QDir(w.dir.path()).mkdir(QStringLiteral("models")));
    const QString path = w.dir.filePath(QStringLiteral("models/") + name);
    if (menu == Menu::Open)
        QVERIFY(QFile::copy(fixture_path(QStringLiteral("deck-14.15.txt")), path));
    // Boxes unlike the file's, so an Open shows.
    w.type_into("Text5", QStringLiteral("1.5"));
    w.type_into("Text9", QStringLiteral("21.2"));
    const QString caption = w.window.windowTitle();

    bool busy_in_dialog = false;
    QString spacing_after_keys;
    QString selected_filter;
    DialogDriver driver([&](QFileDialog* dialog) {
        busy_in_dialog = w.window.runner().busy();
        // Keys meant for the window behind the dialog are still dropped.
        QTest::keyClicks(w.box("Text7"), QStringLiteral("55"));
        spacing_after_keys = w.text("Text7");

        QLineEdit* edit = file_name_edit(dialog);
        QVERIFY2(edit && edit->isVisible(), "Qt's own file dialog was not shown");
        if (answer == Answer::Escape) {
            QTest::keyClick(edit, Qt::Key_Escape);
            return;
        }
        if (answer == Answer::AllFilesThenTypeAndEnter) {
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types);
            QTest::mouseClick(types, Qt::LeftButton);
            QTRY_VERIFY(types->view()->isVisible());
            QVERIFY(QApplication::activePopupWidget());
            QTest::keyClick(types->view(), Qt::Key_Down);
            QTest::keyClick(types->view(), Qt::Key_Return);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            selected_filter = dialog->selectedNameFilter();
        }
        // Into the name box, over whatever name it proposes, then the path.
        QTest::mouseClick(edit, Qt::LeftButton);
        QVERIFY(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, path);
        QTest::keyClick(edit, Qt::Key_Return);
    });

    const char* action = menu == Menu::Open ? "actionOpenFile" : "actionSaveFile";
    w.window.findChild<QAction*>(QString::fromLatin1(action))->trigger();

    QVERIFY(driver.acted);
    QVERIFY2(!driver.watchdog_fired, "the dialog took no input and had to be closed");
    QVERIFY(busy_in_dialog);
    QCOMPARE(spacing_after_keys, QStringLiteral("3"));
    QVERIFY(!open_file_dialog_widget() || !open_file_dialog_widget()->isVisible());
    QVERIFY2(w.failures.isEmpty(), qPrintable(w.failures.join('\n')));

    const bool chosen = answer != Answer::Escape;
    if (answer == Answer::AllFilesThenTypeAndEnter)
        QCOMPARE(selected_filter, QStringLiteral("All Files (*)"));
    QCOMPARE(w.window.windowTitle(), chosen ? QStringLiteral("Brennick - ") + name : caption);
    if (menu == Menu::Open) {
        QCOMPARE(w.text("Text5"), chosen ? QStringLiteral("2.6670") : QStringLiteral("1.5"));
        QCOMPARE(w.text("Text9"), chosen ? QStringLiteral("14.150") : QStringLiteral("21.2"));
    } else {
        QCOMPARE(QFile::exists(path), chosen);
        if (chosen)
            QVERIFY(read_file(path).startsWith("CM 2 el quad\r\nCE\r\nGW 1,11,0,"));
    }
    // Scratch files follow a chosen file's folder.
    QCOMPARE(w.window.session().folder.path, chosen ? w.dir.filePath("models") : w.dir.path());
}

int main(int argc, char** argv)
{
    // Qt's own dialog, whatever desktop theme the environment names.
    qputenv("QT_QPA_PLATFORMTHEME", QByteArray());
    QApplication app(argc, argv);
    RealFileDialogsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_real_file_dialogs.moc"
