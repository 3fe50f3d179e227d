/*
 * Stacks a window's parts in a column inside a frameless scroll area, which becomes the sole item
 * of the window's own new layout.
 */
#include "ui/scrolled_window.h"

#include <QScrollArea>
#include <QVBoxLayout>

QScrollArea* set_scrolled_content(QWidget& window, std::initializer_list<QWidget*> parts)
{
    auto* area = new QScrollArea(&window);
    area->setObjectName(QStringLiteral("scrollContent"));
    // Lets the content grow with the window; otherwise the last part would have no spare height to
    // take.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    // Tab goes to the controls, and the area follows the focus to them.
    area->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("content"));
    auto* column = new QVBoxLayout(content);
    for (QWidget* part : parts)
        column->addWidget(part, part == *(parts.end() - 1) ? 1 : 0);
    area->setWidget(content);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    return area;
}
