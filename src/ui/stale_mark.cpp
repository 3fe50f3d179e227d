#include "ui/stale_mark.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>

void mark_stale(QWidget* widget, bool stale)
{
    if (stale == marked_stale(widget))
        return;
    if (!stale) {
        widget->setGraphicsEffect(nullptr); // deletes the effect
        return;
    }
    // Drawn faint, plots and boxes alike, whatever the style's colours.
    auto* faint = new QGraphicsOpacityEffect(widget);
    faint->setOpacity(0.4);
    widget->setGraphicsEffect(faint);
}

bool marked_stale(const QWidget* widget)
{
    return qobject_cast<const QGraphicsOpacityEffect*>(widget->graphicsEffect()) != nullptr;
}
