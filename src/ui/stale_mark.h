#pragma once

class QWidget;

// Greys a widget whose figures were computed for another model than the one
// its window holds now, or takes the grey away. Its texts stay as they are.
void mark_stale(QWidget* widget, bool stale);
bool marked_stale(const QWidget* widget);
