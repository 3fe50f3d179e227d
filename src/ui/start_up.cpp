/*
 * Shows the About window first and swaps it for the main window when a single-shot timer ends.
 */
#include "ui/start_up.h"

#include "commands/basic_commands.h"
#include "ui/about_window.h"
#include "ui/main_window.h"
#include "ui/screen_placement.h"

#include <QTimer>

void prepare_main_window(MainWindow& window)
{
    centre_on_screen(window);
    window.run(QStringLiteral("Pre-calc"), pre_calc_quad);
}

void start_up(MainWindow& window)
{
    window.hide();
    window.show_about();
    auto* timer = new QTimer(&window);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer); // a coarse timer may end the splash 5 % early
    QObject::connect(timer, &QTimer::timeout, &window, [&window] {
        window.show();
        if (AboutWindow* about = window.about_window())
            about->close();
    });
    // Started before the preparation, so the time Pre-calc takes counts towards the splash instead
    // of adding to it.
    timer->start(kSplashMilliseconds);
    prepare_main_window(window);
}
