#include "ui/screen_placement.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>

void centre_on_screen(QWidget& window)
{
    if (window.layout())
        window.layout()->activate(); // a window not shown yet has its final size only after this
    const QRect screen = window.screen()->geometry();
    window.move(screen.x() + (screen.width() - window.width()) / 2,
                screen.y() + (screen.height() - window.height()) / 2);
}

namespace {

// The frame the window manager draws around the owner, taken as the tool
// window's too: a window not shown yet has none to measure.
QMargins frame_of(const QWidget* owner)
{
    if (!owner || !owner->isVisible())
        return {};
    const QRect frame = owner->frameGeometry();
    const QRect inside = owner->geometry();
    return QMargins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                    frame.bottom() - inside.bottom());
}

} // namespace

void fit_on_screen(QWidget& window, QSize wanted)
{
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    QScreen* screen = owner ? owner->screen() : window.screen();
    const QMargins frame = frame_of(owner);
    const QRect room = screen->availableGeometry().marginsRemoved(frame);
    if (window.layout())
        window.layout()->activate();
    const QSize size =
        wanted.boundedTo(room.size()).expandedTo(window.minimumSizeHint()).expandedTo(window.minimumSize());
    window.resize(size);
    // Over the owner's middle, then moved back onto the screen where it would stick out.
    QPoint centre = owner ? owner->geometry().center() : room.center();
    QRect place(QPoint(), size);
    place.moveCenter(centre);
    place.moveLeft(std::clamp(place.left(), room.left(), std::max(room.left(), room.right() + 1 - size.width())));
    place.moveTop(std::clamp(place.top(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
    window.move(place.topLeft() - QPoint(frame.left(), frame.top()));
}
