/*
 * Adds the Sweep and Pattern action to a menu and opens its window, reusing the one found among
 * the main window's direct children or else creating it.
 */
#include "ui/analysis_menu.h"

#include "ui/analysis_window.h"

#include <QMainWindow>
#include <QMenu>

void add_sweep_and_pattern(QMainWindow& window, QMenu& menu, Session& session)
{
    QAction* action = menu.addAction(QStringLiteral("Sweep and Pattern…"));
    action->setObjectName(QStringLiteral("actionSweepPattern"));
    action->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+A")));
    // The session is captured by reference and must outlive the action; the connection itself ends
    // with the window.
    QObject::connect(action, &QAction::triggered, &window,
                     [&window, &session] { show_analysis_window(window, session); });
}

AnalysisWindow* show_analysis_window(QMainWindow& window, Session& session)
{
    auto* analysis = window.findChild<AnalysisWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!analysis)
        analysis = new AnalysisWindow(session, &window);
    analysis->show();
    analysis->raise();
    analysis->activateWindow();
    return analysis;
}
