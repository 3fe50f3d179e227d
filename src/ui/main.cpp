/*
 * Creates the application before its window, then runs the event loop.
 */
#include "ui/main_window.h"
#include "ui/start_up.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MainWindow window;
    start_up(window);
    return app.exec();
}
