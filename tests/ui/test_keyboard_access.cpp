// The program worked from the keyboard alone, every key sent through the
// window system as a keyboard's are (to a menu popup or a dialog too): the
// menus by their mnemonics and F10, the standard shortcuts from the main
// window and from a tool window in front of it, the keys that close a tool
// window, and Tab out of the build sheet's table.
#include "dialog_keys.h"
#include "window_fixture.h"

#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

// Shows the window in front and waits until it has the keyboard.
bool activate(QWidget* window)
{
    // Showing and raising do not give a window the keyboard by themselves, and activation is
    // granted by the window system some time after it is asked for. So the result is waited for,
    // and false comes back if the wait runs out; callers check it before they send a key.
    window->show();
    window->raise();
    window->activateWindow();
    // Not QTest::qWaitForWindowActive: it counts a tool window active while its main window is.
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// The menu that is popped up now, or null. A popup of another kind, such as a combo box's list,
// gives null too because of the cast, so the tests can wait on this both for a menu to open and
// for it to close.
QMenu* open_menu()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The tool window of that name, opened from the main window.
QWidget* open_tool_window(MainWindow& window, const QString& name)
{
    // The names are the ones in the rows of the tests below and must match them to the letter.
    // There is no failure for an unknown name: whatever matches nothing here opens the About
    // window.
    if (name == QLatin1String("Sweep and Pattern"))
        return window.show_analysis();
    if (name == QLatin1String("Design for Band"))
        return window.show_band_design();
    if (name == QLatin1String("Design for Bands"))
        return window.show_nest_design();
    if (name == QLatin1String("Tolerance"))
        return window.show_tolerance();
    // This window and About are fetched in a second step, after the call that shows them.
    if (name == QLatin1String("Build Sheet")) {
        window.show_build_sheet();
        return window.build_sheet_window();
    }
    window.show_about();
    return window.about_window();
}

// Counts the file dialogs the commands ask for; each is cancelled.
struct DialogCounts {
    // Both handlers keep a pointer to this object, so it has to stay in place for as long as a
    // command may ask for a file. Build it before the first key is sent, or the request goes to
    // the window's own dialog.
    explicit DialogCounts(WindowFixture& w)
    {
        // Nothing is shown here, so no dialog takes the keyboard from the window under test. The
        // empty name is the answer of a cancelled dialog.
        w.window.seams().choose_open_file = [this](const FileDialogRequest&) {
            ++open;
            return QString();
        };
        w.window.seams().choose_save_file = [this](const FileDialogRequest&) {
            ++save;
            return QString();
        };
    }
    int open = 0;
    int save = 0;
};

// Waits for what a menu item or shortcut does; false when it did not happen.
bool happened(const QString& effect, WindowFixture& w, const DialogCounts& dialogs)
{
    // The effect is a word from the test rows. Each is waited for, since a key may be acted on
    // only after the click call has returned.
    const MainWindow& window = w.window;
    // The count has to be exactly one and the other one zero, so a key that reaches the wrong file
    // command fails the row.
    if (effect == QLatin1String("open dialog"))
        return QTest::qWaitFor([&] { return dialogs.open == 1; }) && dialogs.save == 0;
    if (effect == QLatin1String("save dialog"))
        return QTest::qWaitFor([&] { return dialogs.save == 1; }) && dialogs.open == 0;
    // Quit is recognised by the main window going out of sight; the test program itself keeps
    // running.
    if (effect == QLatin1String("quit"))
        return QTest::qWaitFor([&] { return !window.isVisible(); });
    // The pointer is tested before the visibility because the window may not exist until the
    // command has made it. The same holds for the four checks after this one.
    if (effect == QLatin1String("build sheet"))
        return QTest::qWaitFor([&] { return window.build_sheet_window() && window.build_sheet_window()->isVisible(); });
    if (effect == QLatin1String("sweep"))
        return QTest::qWaitFor([&] { return window.analysis_window() && window.analysis_window()->isVisible(); });
    if (effect == QLatin1String("band"))
        return QTest::qWaitFor([&] { return window.band_design_window() && window.band_design_window()->isVisible(); });
    if (effect == QLatin1String("tolerance"))
        return QTest::qWaitFor([&] { return window.tolerance_window() && window.tolerance_window()->isVisible(); });
    if (effect == QLatin1String("about"))
        return QTest::qWaitFor([&] { return window.about_window() && window.about_window()->isVisible(); });
    // A misspelt effect in a row ends here and fails that row instead of passing unnoticed.
    return false;
}

} // namespace

// Qt Test runs each slot once for every row of the _data slot with its name. Each test builds a
// main window of its own, so a window that one row closes is not missed by the next.
class KeyboardAccessTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void menusOpenFromTheKeyboard_data();
    void menusOpenFromTheKeyboard();
    void shortcutsWorkFromEveryWindow_data();
    void shortcutsWorkFromEveryWindow();
    void ctrlOShowsTheOpenDialog();
    void closeKeysCloseAToolWindow_data();
    void closeKeysCloseAToolWindow();
    void escapeInAnOpenListClosesOnlyTheList();
    void aboutClosesFromItsButton_data();
    void aboutClosesFromItsButton();
    void tabLeavesTheBuildSheetTable();
    void keysWaitWhileACommandRuns();
};

// Qt Test calls this once, before the first test, so the setting is in force for every row that
// closes the last window.
void KeyboardAccessTest::initTestCase()
{
    // Quit closes the main window; the test program goes on.
    QApplication::setQuitOnLastWindowClosed(false);
}

// Keys and modifiers travel as int and are cast back where the key is sent. A row reads: key for
// the menu bar, its modifier, the object name of the menu expected, key inside that menu, effect
// for happened().
void KeyboardAccessTest::menusOpenFromTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("effect");
    const int alt = Qt::AltModifier;
    QTest::newRow("Alt+F, O") << int(Qt::Key_F) << alt << "menuFile" << int(Qt::Key_O) << "open dialog";
    QTest::newRow("Alt+F, S") << int(Qt::Key_F) << alt << "menuFile" << int(Qt::Key_S) << "save dialog";
    QTest::newRow("Alt+F, Q") << int(Qt::Key_F) << alt << "menuFile" << int(Qt::Key_Q) << "quit";
    QTest::newRow("Alt+A, B") << int(Qt::Key_A) << alt << "menuAnalysis" << int(Qt::Key_B) << "build sheet";
    QTest::newRow("Alt+A, S") << int(Qt::Key_A) << alt << "menuAnalysis" << int(Qt::Key_S) << "sweep";
    QTest::newRow("Alt+A, D") << int(Qt::Key_A) << alt << "menuAnalysis" << int(Qt::Key_D) << "band";
    QTest::newRow("Alt+A, T") << int(Qt::Key_A) << alt << "menuAnalysis" << int(Qt::Key_T) << "tolerance";
    QTest::newRow("Alt+H, A") << int(Qt::Key_H) << alt << "menuHelp" << int(Qt::Key_A) << "about";
    // F10 goes without a modifier and is expected to open the first menu, File; from there the row
    // goes on as Alt+F, O does.
    QTest::newRow("F10, O") << int(Qt::Key_F10) << 0 << "menuFile" << int(Qt::Key_O) << "open dialog";
}

void KeyboardAccessTest::menusOpenFromTheKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, menu);
    QFETCH(int, item);
    QFETCH(QString, effect);
    WindowFixture w;
    const DialogCounts dialogs(w);
    QVERIFY(activate(&w.window));

    // The first key goes to the main window and the second to the popup's own window, which has
    // the keyboard while the menu is open. The wait between them is needed because the second key
    // has no target until the menu is there.
    QTest::keyClick(w.window.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(open_menu());
    QCOMPARE(open_menu()->objectName(), menu);
    // Inside an open menu the mnemonic works without Alt, so no modifier is sent.
    QTest::keyClick(open_menu()->windowHandle(), Qt::Key(item));
    // The menu has to be gone before the effect is judged: an item that was not recognised leaves
    // it open and fails here.
    QTRY_VERIFY(!open_menu());
    QVERIFY2(happened(effect, w, dialogs), qPrintable(effect));
    QVERIFY(w.failures.isEmpty());
}

// "main" stands for the main window itself; other names are passed to open_tool_window().
void KeyboardAccessTest::shortcutsWorkFromEveryWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("effect");
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl+O in the main window") << "main" << int(Qt::Key_O) << ctrl << "open dialog";
    QTest::newRow("Ctrl+S in the main window") << "main" << int(Qt::Key_S) << ctrl << "save dialog";
    QTest::newRow("Ctrl+Q in the main window") << "main" << int(Qt::Key_Q) << ctrl << "quit";
    QTest::newRow("Ctrl+O in Sweep and Pattern") << "Sweep and Pattern" << int(Qt::Key_O) << ctrl << "open dialog";
    QTest::newRow("Ctrl+S in Design for Band") << "Design for Band" << int(Qt::Key_S) << ctrl << "save dialog";
    QTest::newRow("Ctrl+Q in Build Sheet") << "Build Sheet" << int(Qt::Key_Q) << ctrl << "quit";
    // Where the effect is a tool window, the row starts from a different one. Starting from the
    // same window would prove nothing, as happened() would find it visible already.
    QTest::newRow("Ctrl+B in Sweep and Pattern") << "Sweep and Pattern" << int(Qt::Key_B) << ctrl << "build sheet";
    QTest::newRow("Ctrl+S in Tolerance") << "Tolerance" << int(Qt::Key_S) << ctrl << "save dialog";
    QTest::newRow("Ctrl+Shift+T in Design for Band")
        << "Design for Band" << int(Qt::Key_T) << int(Qt::ControlModifier | Qt::ShiftModifier) << "tolerance";
    QTest::newRow("Ctrl+Shift+D in Build Sheet")
        << "Build Sheet" << int(Qt::Key_D) << int(Qt::ControlModifier | Qt::ShiftModifier) << "band";
}

void KeyboardAccessTest::shortcutsWorkFromEveryWindow()
{
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, effect);
    WindowFixture w;
    const DialogCounts dialogs(w);
    QVERIFY(activate(&w.window));
    // The main window is activated first, then the tool window takes the keyboard from it. The key
    // is sent to the tool window's own handle, so the shortcut has to work there without the main
    // window being active.
    QWidget* target = window == QLatin1String("main") ? &w.window : open_tool_window(w.window, window);
    QVERIFY(activate(target));

    QTest::keyClick(target->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY2(happened(effect, w, dialogs), qPrintable(effect));
    QVERIFY(w.failures.isEmpty());
}

void KeyboardAccessTest::ctrlOShowsTheOpenDialog()
{
    // The window's own dialog, answered with Escape like the rest.
    WindowFixture w;
    QVERIFY(activate(&w.window));
    const QString caption = w.window.windowTitle();
    DialogWatchdog watchdog;
    bool open_dialog_seen = false;
    // The answer is arranged before Ctrl+O is sent, since a modal dialog can hold up that call
    // until it is closed.
    when(
        &watchdog,
        [] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // Existing is not enough: the dialog must also be the active window before Escape is
            // sent to it.
            return dialog && dialog->isActiveWindow();
        },
        [&open_dialog_seen] {
            // The cast is not checked again because the condition above has just found a file
            // dialog.
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // The mode tells an open dialog from a save dialog, which has the same class.
            open_dialog_seen = dialog->acceptMode() == QFileDialog::AcceptOpen;
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
        });
    QTest::keyClick(w.window.windowHandle(), Qt::Key_O, Qt::ControlModifier);
    // Seeing the dialog and seeing it go are separate checks, so a key that did nothing fails at
    // the first one.
    QTRY_VERIFY(open_dialog_seen);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(!watchdog.fired);
    QCOMPARE(w.window.windowTitle(), caption); // cancelled: nothing opened
    QVERIFY(w.failures.isEmpty());
}

void KeyboardAccessTest::closeKeysCloseAToolWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Six windows with two keys each make twelve rows.
    for (const char* window :
         {"Sweep and Pattern", "Design for Band", "Design for Bands", "Tolerance", "Build Sheet", "About"}) {
        QTest::addRow("Escape in %s", window) << window << int(Qt::Key_Escape) << 0;
        QTest::addRow("Ctrl+W in %s", window) << window << int(Qt::Key_W) << int(Qt::ControlModifier);
    }
}

void KeyboardAccessTest::closeKeysCloseAToolWindow()
{
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    WindowFixture w;
    QVERIFY(activate(&w.window));
    // Closing may hide the window or delete it. QPointer turns null on deletion, so the check
    // after the key can accept either without touching a dead object.
    QPointer<QWidget> tool = open_tool_window(w.window, window);
    QVERIFY(activate(tool));

    QTest::keyClick(tool->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(!tool || !tool->isVisible());
    // The key must stop at the tool window and leave the main window open.
    QVERIFY(w.window.isVisible());
}

void KeyboardAccessTest::escapeInAnOpenListClosesOnlyTheList()
{
    WindowFixture w;
    QWidget* band = w.window.show_band_design();
    QVERIFY(activate(band));
    QWidget* feed = band->findChild<QWidget*>(QStringLiteral("comboFeed"));
    // The box is reached with Tab rather than by setting the focus, so this also shows that the
    // keyboard can get there.
    QVERIFY(tab_to(band->windowHandle(), feed));
    // Alt+Down opens the list of a combo box.
    QTest::keyClick(band->windowHandle(), Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());

    QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // If Escape went on from the list to the window behind it, the window would be closed by now.
    QVERIFY(band->isVisible());
    // The next Escape is the window's.
    QTRY_COMPARE(QApplication::activeWindow(), band);
    QTest::keyClick(band->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!band->isVisible());
}

void KeyboardAccessTest::aboutClosesFromItsButton_data()
{
    // A focused push button takes Space by itself but Return only when it is a default or
    // auto-default button, so both are tried.
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void KeyboardAccessTest::aboutClosesFromItsButton()
{
    QFETCH(int, key);
    MainWindow window;
    window.show_about();
    // Taken after show_about() and not to be used once the button has been pressed.
    AboutWindow* about = window.about_window();
    QVERIFY(activate(about));
    auto* close = about->findChild<QPushButton*>(QStringLiteral("buttonClose"));
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("Close"));
    QVERIFY(close->hasFocus()); // the keyboard is on it from the start
    // Whole, under the label and the solver line, not over them.
    QVERIFY(about->rect().contains(close->geometry()));
    // Both geometries are in the coordinates of the window they lie in, so they can be compared
    // directly.
    QVERIFY(!close->geometry().intersects(about->label()->geometry()));
    QVERIFY(!close->geometry().intersects(about->solver_label()->geometry()));

    QTest::keyClick(about->windowHandle(), Qt::Key(key));
    // Stricter than the check for the other tool windows: the main window has to report no About
    // window at all, not a hidden one.
    QTRY_VERIFY(!window.about_window());
}

void KeyboardAccessTest::tabLeavesTheBuildSheetTable()
{
    WindowFixture w;
    w.window.show_build_sheet();
    QWidget* sheet = w.window.build_sheet_window();
    QVERIFY(activate(sheet));
    auto* table = sheet->findChild<QTableWidget*>(QStringLiteral("SheetTable"));
    // The last step moves down one row, so there must be a second one.
    QVERIFY(table->rowCount() > 1);
    QWindow* keys = sheet->windowHandle();
    QVERIFY(tab_to(keys, table));

    // By default a table uses Tab to step through its cells. Here the first Tab must already land
    // on the button after the table, and the next two on the buttons that follow.
    QStringList reached;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(keys, Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached, QStringList({"CopyButton", "SavePdfButton", "PrintButton"}));
    // Shift+Tab reaches Qt as Key_Backtab. From PrintButton three steps lead over SavePdfButton
    // and CopyButton back to the table.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(keys, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), table);
    // The arrows still move between the cells.
    const int row = table->currentRow();
    QTest::keyClick(keys, Qt::Key_Down);
    QCOMPARE(table->currentRow(), row + 1);
}

void KeyboardAccessTest::keysWaitWhileACommandRuns()
{
    // Menus and shortcuts are input too: lost while a command runs, as a click is.
    WindowFixture w;
    // The run has to last well past the 100 ms after which the keys are sent.
    w.use_slow_solver();
    QVERIFY(activate(&w.window));
    // Each key would leave a trace if it got through: an open menu, the build sheet, a hidden main
    // window or a file dialog.
    const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{{Qt::Key_F, Qt::AltModifier},
                                                                {Qt::Key_F10, Qt::NoModifier},
                                                                {Qt::Key_B, Qt::ControlModifier},
                                                                {Qt::Key_Q, Qt::ControlModifier},
                                                                {Qt::Key_O, Qt::ControlModifier}};
    DialogWatchdog watchdog; // a dialog that did open would wait for keys
    bool made_while_busy = false;
    QStringList opened;
    // The timer is started before the click and fires while that call is still running the
    // command, so the keys arrive in the middle of it.
    QTimer::singleShot(100, &w.window, [&] {
        // Noted at the moment the keys are sent. Without it the test could pass merely because the
        // run was over already.
        made_while_busy = w.window.runner().busy();
        for (const auto& [key, modifiers] : keys) {
            QTest::keyClick(w.window.windowHandle(), key, modifiers);
            // Looked at after each key, as a popup could be gone again by the end. One without an
            // object name still adds an empty entry, so the list would not compare equal to an
            // empty one.
            if (QWidget* popup = QApplication::activePopupWidget())
                opened << popup->objectName();
            if (QWidget* modal = QApplication::activeModalWidget())
                opened << modal->objectName();
        }
    });
    w.click("Command4"); // Run once
    QVERIFY(made_while_busy);
    QVERIFY(!watchdog.fired);
    QCOMPARE(opened, QStringList());
    // The state after the run is checked too, for effects that put up no popup or dialog while the
    // keys were sent.
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(w.window.isVisible());
    QVERIFY(!w.window.build_sheet_window());
    QVERIFY2(w.failures.isEmpty(), qPrintable(w.failures.join('\n')));
}

// Makes the main function with a QApplication, which the widgets need. The class is declared in a
// .cpp file, so its moc output has to be included after it.
QTEST_MAIN(KeyboardAccessTest)
#include "test_keyboard_access.moc"
