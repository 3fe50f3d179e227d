// The program's main window, stopped the way the program stops it on a
// signal, kept busy for tests that send it one: it starts a Sweep and
// Pattern analysis and a Run once on the solver given, prints the
// analysis's private folder and waits.
//
//   busy_window SOLVER WORKDIR
#include "cli/stop_signals.h"
#include "commands/basic_commands.h"
#include "ui/analysis_window.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    MainWindow window;
    window.session().solver.program = QString::fromLocal8Bit(argv[1]);
    window.session().folder.path = QString::fromLocal8Bit(argv[2]);
    quit_on_stop_signals(&app);
    window.show();

    AnalysisWindow* analysis = window.show_analysis();
    analysis->update_analysis();
    std::printf("%s\n", qPrintable(analysis->engine().folder()));
    std::fflush(stdout);
    QTimer::singleShot(0, &window, [&window] { window.run(QStringLiteral("Run once"), run_once); });
    return app.exec();
}
