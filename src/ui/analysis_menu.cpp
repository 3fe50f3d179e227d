#include "ui/analysis_menu.h"

#include "ui/analysis_window.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

void add_sweep_and_pattern(QMainWindow& window, Session& session)
{
    QMenuBar* bar = window.menuBar();
    auto* menu = bar->findChild<QMenu*>(QStringLiteral("menuAnalysis"));
    if (!menu) {
        menu = new QMenu(QStringLiteral("Analysis"), bar);
        menu->setObjectName(QStringLiteral("menuAnalysis"));
        auto* help = bar->findChild<QMenu*>(QStringLiteral("menuHelp"));
        bar->insertMenu(help ? help->menuAction() : nullptr, menu);
    }
    QAction* action = menu->addAction(QStringLiteral("Sweep and Pattern…"));
    action->setObjectName(QStringLiteral("actionSweepPattern"));
    action->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+A")));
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
