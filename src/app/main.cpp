#include "cli/batch_main.h"
#include "cli/stop_signals.h"
#include "ui/main_window.h"
#include "ui/start_up.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Without a window there is no display to connect to: decided before QApplication.
    if (wants_batch(argc, argv))
        return run_batch(argc, argv);
    QApplication app(argc, argv);
    // Where the kept choices (the build sheet's units) are stored.
    QApplication::setOrganizationName(QStringLiteral("Halvane"));
    QApplication::setApplicationName(QStringLiteral("Halvane"));
    MainWindow window;
    // Ended by a signal, it still ends its solvers and removes its folders.
    quit_on_stop_signals(&app);
    start_up(window);
    return app.exec();
}
