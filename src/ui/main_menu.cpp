/*
 * Builds the menu bar and gives its actions their names, shortcuts and, for most, their slots.
 * Open, Save and Export are not connected here: they only get object names, by which
 * MainWindow::bind_commands can find an action and attach a command. The menus must therefore be
 * built before the commands are bound. without_mnemonic turns a caption into plain text, which the
 * window uses to name a running command.
 */
#include "ui/main_menu.h"

#include "ui/main_window.h"

#include <QMenuBar>

namespace {

// The desktop's keys for a standard action, or the usual one where its key
// scheme names none (Quit has none in a Windows-like scheme).
QList<QKeySequence> standard_keys(QKeySequence::StandardKey key, const QKeySequence& usual)
{
    // The result can hold several keys for one action; add_item sets them all, so each of them
    // works.
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty())
        keys << usual;
    return keys;
}

// The name is what findChild looks for, so renaming an action here can cut it off from its
// command. Without keys the action keeps the default shortcut context.
QAction* add_item(QMenu* menu, const QString& caption, const char* name, const QList<QKeySequence>& keys = {})
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    if (!keys.isEmpty()) {
        action->setShortcuts(keys);
        // A tool window in front still takes them; a modal dialog does not.
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    return action;
}

QMenu* add_menu(QMenuBar* bar, const QString& caption, const char* name)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

} // namespace

void build_main_menu(MainWindow& window)
{
    QMenuBar* bar = window.menuBar();
    QMenu* file = add_menu(bar, QStringLiteral("&File"), "menuFile");
    add_item(file, QStringLiteral("&Open File"), "actionOpenFile",
             standard_keys(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)));
    add_item(file, QStringLiteral("&Save File"), "actionSaveFile",
             standard_keys(QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)));
    add_item(file, QStringLiteral("E&xport…"), "actionExport");
    file->addSeparator();
    QAction* quit = add_item(file, QStringLiteral("&Quit"), "actionQuit",
                             standard_keys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    // Goes through close() rather than quitting the application, so that MainWindow::closeEvent
    // can refuse while a command runs.
    QObject::connect(quit, &QAction::triggered, &window, &QWidget::close);

    QMenu* analysis = add_menu(bar, QStringLiteral("&Analysis"), "menuAnalysis");
    QAction* sheet =
        add_item(analysis, QStringLiteral("&Build Sheet…"), "actionBuildSheet", {QKeySequence(Qt::CTRL | Qt::Key_B)});
    QObject::connect(sheet, &QAction::triggered, &window, &MainWindow::show_build_sheet);
    QAction* sweep = add_item(analysis, QStringLiteral("&Sweep and Pattern…"), "actionSweepPattern",
                              {QKeySequence(QStringLiteral("Ctrl+Shift+A"))});
    QObject::connect(sweep, &QAction::triggered, &window, &MainWindow::show_analysis);
    QAction* band = add_item(analysis, QStringLiteral("&Design for Band…"), "actionDesignForBand",
                             {QKeySequence(QStringLiteral("Ctrl+Shift+D"))});
    QObject::connect(band, &QAction::triggered, &window, &MainWindow::show_band_design);
    QAction* bands = add_item(analysis, QStringLiteral("Design for Ba&nds…"), "actionDesignForBands");
    QObject::connect(bands, &QAction::triggered, &window, &MainWindow::show_nest_design);
    QAction* tolerance = add_item(analysis, QStringLiteral("&Tolerance…"), "actionTolerance",
                                  {QKeySequence(QStringLiteral("Ctrl+Shift+T"))});
    QObject::connect(tolerance, &QAction::triggered, &window, &MainWindow::show_tolerance);

    QMenu* help = add_menu(bar, QStringLiteral("&Help"), "menuHelp");
    QAction* about = add_item(help, QStringLiteral("&About"), "actionAbout");
    QObject::connect(about, &QAction::triggered, &window, &MainWindow::show_about);

    // F10 opens the first menu, as on other desktops' programs.
    auto* menu_key = new QAction(&window);
    menu_key->setObjectName(QStringLiteral("actionMenuKey"));
    menu_key->setShortcut(QKeySequence(Qt::Key_F10));
    // The action is in no menu, so it has to be added to the window itself for its shortcut to
    // work.
    window.addAction(menu_key);
    // Takes the first menu at the moment of the key press. first() needs a bar that is not empty,
    // which the menus added above ensure.
    QObject::connect(menu_key, &QAction::triggered, bar, [bar] { bar->setActiveAction(bar->actions().first()); });
}

// Drops each "&" that has a character after it and copies that character unseen, so a second "&"
// survives: "Cut && &Paste" becomes "Cut & Paste". A lone "&" at the very end has nothing to mark
// and is kept.
QString without_mnemonic(const QString& caption)
{
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i; // "&&" stands for "&"; "&x" for "x"
        plain += caption[i];
    }
    return plain;
}
