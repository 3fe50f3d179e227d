#pragma once

#include <initializer_list>

class QScrollArea;
class QWidget;

// Lays a tool window's parts out one under the other in a scroll area that
// fills the window, the last part taking the height to spare. A window
// smaller than its parts' least size (a small screen, a column of error
// sentences) then scrolls to them instead of cutting them off or growing
// past the screen.
QScrollArea* set_scrolled_content(QWidget& window, std::initializer_list<QWidget*> parts);
