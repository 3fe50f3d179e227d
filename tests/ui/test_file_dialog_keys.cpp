// File -> Open File and File -> Save File with Qt's own dialog, typed into
// one key at a time through the window system, as a person does: the name
// box's suggestion list (a popup window of its own) comes up while typing and
// must take the keys in turn; Return and Escape must still end the dialog.
#include "dialog_keys.h"
#include "ui/analysis_window.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QtTest>

namespace {

enum class Menu { Open, Save };
enum class Finish { Return, Escape };

QFileDialog* file_dialog()
{
    return qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
}

bool dialog_up()
{
    QFileDialog* dialog = file_dialog();
    return dialog && dialog->isVisible() && QApplication::activeWindow() == dialog;
}

// The list of files on show: the detailed one or the plain one.
QAbstractItemView* file_list(QFileDialog* dialog)
{
    for (const char* name : {"treeView", "listView"})
        if (auto* view = dialog->findChild<QAbstractItemView*>(QString::fromLatin1(name)); view && view->isVisible())
            return view;
    return nullptr;
}

// Whether the dialog lists its folder's files yet, as a person sees before typing.
bool folder_listed(QFileDialog* dialog)
{
    const QAbstractItemView* view = file_list(dialog);
    return view && view->model()->rowCount(view->rootIndex()) > 0;
}

// The name box's suggestion list, when it is on show.
bool suggestions_shown(QFileDialog* dialog)
{
    const QCompleter* completer = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->completer();
    return completer && completer->popup() && completer->popup()->isVisible();
}

} // namespace

Q_DECLARE_METATYPE(Menu)
Q_DECLARE_METATYPE(Finish)

class FileDialogKeysTest : public QObject {
    Q_OBJECT
private slots:
    void typedNameWithSuggestions_data();
    void typedNameWithSuggestions();
    void everyPopupOfTheDialogTakesKeys_data();
    void everyPopupOfTheDialogTakesKeys();
};

void FileDialogKeysTest::typedNameWithSuggestions_data()
{
    QTest::addColumn<Menu>("menu");
    QTest::addColumn<QString>("typed"); // in the folder that holds "models/quad.nec"
    QTest::addColumn<Finish>("finish");
    QTest::addColumn<bool>("analysing"); // an analysis runs its solvers meanwhile
    const struct {
        Menu menu;
        const char* typed;
        Finish finish;
    } cases[] = {{Menu::Open, "models/quad.nec", Finish::Return},
                 {Menu::Open, "models/quad.nec", Finish::Escape},
                 {Menu::Save, "models/new.nec", Finish::Return},
                 {Menu::Save, "models/new.nec", Finish::Escape},
                 // A typed name is picked: the file is replaced without a question.
                 {Menu::Save, "models/quad.nec", Finish::Return}};
    for (bool analysing : {false, true})
        for (const auto& c : cases) {
            const QString name =
                QStringLiteral("%1 %2, %3%4")
                    .arg(c.menu == Menu::Open ? "Open" : "Save", c.typed,
                         c.finish == Finish::Return ? "Return" : "Escape", analysing ? ", while an analysis runs" : "");
            QTest::newRow(qPrintable(name)) << c.menu << QString::fromLatin1(c.typed) << c.finish << analysing;
        }
}

void FileDialogKeysTest::typedNameWithSuggestions()
{
    QFETCH(Menu, menu);
    QFETCH(QString, typed);
    QFETCH(Finish, finish);
    QFETCH(bool, analysing);

    WindowFixture w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QVERIFY(QDir(w.dir.path()).mkdir(QStringLiteral("models")));
    QVERIFY(QFile::copy(fixture_path(QStringLiteral("deck-14.15.txt")), w.dir.filePath("models/quad.nec")));
    const QByteArray existing = read_file(w.dir.filePath("models/quad.nec"));
    w.type_into("Text5", QStringLiteral("1.5"));
    const QString caption = w.window.windowTitle();

    AnalysisWindow* analysis = nullptr;
    if (analysing) {
        w.use_slow_solver(2);
        analysis = w.window.show_analysis();
        analysis->update_analysis();
        QVERIFY(analysis->engine().running());
    }

    bool suggested = false;
    bool running_meanwhile = false;
    DialogWatchdog watchdog;
    when(&watchdog, dialog_up, [&] {
        QFileDialog* dialog = file_dialog();
        QWindow* window = dialog->windowHandle();
        running_meanwhile = analysis && analysis->engine().running();
        QTRY_VERIFY(folder_listed(dialog));
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier); // over the proposed name
        // "m" brings up the suggestion "models"; the keys after it go to that list first.
        type_keys(window, typed.left(1));
        QTRY_VERIFY(suggestions_shown(dialog));
        suggested = true;
        type_keys(window, typed.mid(1));
        // With the suggestions on show, Escape closes only them and a second
        // one ends the dialog; Return takes the suggestion and ends the dialog.
        const bool shown = suggestions_shown(dialog);
        const Qt::Key key = finish == Finish::Return ? Qt::Key_Return : Qt::Key_Escape;
        QTest::keyClick(window, key);
        if (file_dialog() == dialog) {
            QVERIFY(shown && key == Qt::Key_Escape && !suggestions_shown(dialog));
            QTest::keyClick(window, key);
        }
    });
    w.window.findChild<QAction*>(menu == Menu::Open ? "actionOpenFile" : "actionSaveFile")->trigger();

    QVERIFY2(!watchdog.fired, "the dialog took no keys and had to be closed");
    QVERIFY(suggested);
    QVERIFY(!file_dialog());
    // No suggestion list is left behind to take the program's keys.
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY2(w.failures.isEmpty(), qPrintable(w.failures.join('\n')));
    if (analysing)
        QVERIFY(running_meanwhile);
    const bool chosen = finish == Finish::Return;
    const QString path = w.dir.filePath(typed);
    QCOMPARE(w.window.windowTitle(), chosen ? "Brennick - " + QFileInfo(path).fileName() : caption);
    if (menu == Menu::Open)
        QCOMPARE(w.text("Text5"), chosen ? QStringLiteral("2.6670") : QStringLiteral("1.5"));
    else if (QFileInfo(path).fileName() == "quad.nec")
        QVERIFY(read_file(path) != existing);
    else
        QCOMPARE(QFile::exists(path), chosen);
    if (analysis)
        QTRY_VERIFY_WITH_TIMEOUT(!analysis->engine().running(), 15000);
}

namespace {

enum class Popup { FileTypes, ContextMenu, ReplaceQuestion };

QWidget* popup_or_modal_other_than(QWidget* dialog)
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    QWidget* modal = QApplication::activeModalWidget();
    return modal != dialog ? modal : nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Popup)

void FileDialogKeysTest::everyPopupOfTheDialogTakesKeys_data()
{
    QTest::addColumn<Popup>("popup");
    QTest::newRow("file-type list") << Popup::FileTypes;
    QTest::newRow("context menu of the file list") << Popup::ContextMenu;
    QTest::newRow("replace question") << Popup::ReplaceQuestion;
}

void FileDialogKeysTest::everyPopupOfTheDialogTakesKeys()
{
    QFETCH(Popup, popup);
    WindowFixture w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QVERIFY(QDir(w.dir.path()).mkdir(QStringLiteral("models")));
    const QString model = w.dir.filePath("models/quad.nec");
    QVERIFY(QFile::copy(fixture_path(QStringLiteral("deck-14.15.txt")), model));
    const QByteArray before = read_file(model);
    w.click("Command1"); // Pre-calc, for a model to save
    // Save proposes the file last opened or saved.
    w.window.session().m.necfilename = model;

    QStringList seen; // what each popup showed, and what the dialog made of the keys
    QByteArray after_no;
    DialogWatchdog watchdog;
    when(&watchdog, dialog_up, [&] {
        QFileDialog* dialog = file_dialog();
        QWindow* window = dialog->windowHandle();
        QTRY_VERIFY(folder_listed(dialog));
        auto other = [dialog] { return popup_or_modal_other_than(dialog); };
        if (popup == Popup::ReplaceQuestion) {
            // The proposed name is an existing file the user did not pick: asked
            // first; No goes back to the dialog, Yes replaces the file.
            when(&watchdog, other, [=, &seen] {
                seen << other()->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
                QTest::keyClick(keyboard_window(), Qt::Key_Escape);
            });
            QTest::keyClick(window, Qt::Key_Return);
            after_no = read_file(model);
            seen << (file_dialog() == dialog ? "still in the dialog" : "dialog gone");
            when(&watchdog, other, [] { QTest::keyClick(keyboard_window(), Qt::Key_Y); });
            QTest::keyClick(window, Qt::Key_Return);
            return;
        }
        // A new name first, into the name box that has the keyboard.
        QLineEdit* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto type_new_name = [&] {
            QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
            type_keys(window, QStringLiteral("typed.nec"));
            QTRY_VERIFY(!QApplication::activePopupWidget() || !name->completer()->popup()->isVisible());
        };
        if (popup == Popup::FileTypes) {
            QVERIFY(name->hasFocus());
            type_new_name();
            // The list opens without an event loop of its own.
            QVERIFY(tab_to(window, dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))));
            QTest::keyClick(window, Qt::Key_Down, Qt::AltModifier);
            QTRY_VERIFY(other());
            seen << other()->metaObject()->className();
            QTest::keyClick(window, Qt::Key_Down);
            QTest::keyClick(window, Qt::Key_Return);
            QTRY_VERIFY(!other());
            seen << dialog->selectedNameFilter();
        } else {
            // The menu waits in an event loop of its own: worked from there.
            QAbstractItemView* list = file_list(dialog);
            when(&watchdog, other, [=, &seen] {
                auto* menu = qobject_cast<QMenu*>(other());
                seen << other()->metaObject()->className();
                QTest::keyClick(window, Qt::Key_Down);
                seen << (menu && menu->activeAction() ? menu->activeAction()->text() : QString());
                QTest::keyClick(window, Qt::Key_Return);
            });
            // A right click on the list, through the window system like the keys.
            const QPoint inside =
                list->viewport()->mapTo(dialog, list->viewport()->rect().bottomRight() - QPoint(5, 5));
            QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, inside);
            seen << (dialog->filter().testFlag(QDir::Hidden) ? "hidden files shown" : "hidden files not shown");
            QVERIFY(!QApplication::activePopupWidget());
            QVERIFY(tab_to(window, name));
            type_new_name();
        }
        QTest::keyClick(window, Qt::Key_Return); // Save
    });
    w.window.findChild<QAction*>("actionSaveFile")->trigger();

    QVERIFY2(!watchdog.fired, "the dialog took no keys and had to be closed");
    QVERIFY(!file_dialog());
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY2(w.failures.isEmpty(), qPrintable(w.failures.join('\n')));
    switch (popup) {
    case Popup::FileTypes: QCOMPARE(seen, (QStringList{"QComboBoxPrivateContainer", "All Files (*)"})); break;
    case Popup::ContextMenu: QCOMPARE(seen, (QStringList{"QMenu", "Show &hidden files", "hidden files shown"})); break;
    case Popup::ReplaceQuestion:
        QCOMPARE(seen,
                 (QStringList{"The file quad.nec already exists in " + w.dir.filePath("models") + ". Replace it?",
                              "still in the dialog"}));
        QCOMPARE(after_no, before);
        QVERIFY(read_file(model) != before);
        QVERIFY(read_file(model).startsWith("CM 2 el quad\r\nCE\r\nGW 1,11,0,2.6670,"));
        return;
    }
    QVERIFY(QFile::exists(w.dir.filePath("models/typed.nec")));
    QCOMPARE(read_file(model), before);
}

int main(int argc, char** argv)
{
    // Qt's own dialog, whatever desktop theme the environment names.
    qputenv("QT_QPA_PLATFORMTHEME", QByteArray());
    QApplication app(argc, argv);
    FileDialogKeysTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_file_dialog_keys.moc"
