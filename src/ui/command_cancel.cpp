#include "ui/command_cancel.h"

#include "ui/command_runner.h"

#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>

void add_command_cancel(QMainWindow* window, CommandRunner& runner,
                        const std::function<void(const QString&)>& show_ending)
{
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), window->statusBar());
    cancel->setObjectName(QStringLiteral("buttonCancel"));
    cancel->setToolTip(QStringLiteral("Stops the running command (Esc): its solver run is ended, and the boxes "
                                      "keep what its last finished solver run gave"));
    // Everything else is deaf while a command runs, Tab included: Escape is the keyboard's way.
    cancel->setFocusPolicy(Qt::NoFocus);
    // Hidden between commands, but its room kept, so the window keeps its height.
    QSizePolicy policy = cancel->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    cancel->setSizePolicy(policy);
    cancel->hide();
    window->statusBar()->insertPermanentWidget(0, cancel);
    QObject::connect(cancel, &QPushButton::clicked, window, [&runner] { runner.cancel(); });

    runner.show_cancel = [cancel](bool shown) { cancel->setVisible(shown); };
    runner.show_ending = show_ending;
    runner.cancel_input.window = window;
    runner.cancel_input.button = cancel;
}
