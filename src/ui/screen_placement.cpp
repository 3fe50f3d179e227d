#include "ui/screen_placement.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>

void centre_on_screen(QWidget& window)
{
    if (window.layout())
        window.layout()->activate(); // a window not shown yet has its final size only after this
    const QRect screen = window.screen()->geometry();
    window.move(screen.x() + (screen.width() - window.width()) / 2,
                screen.y() + (screen.height() - window.height()) / 2);
}
