#pragma once

#include <QString>

class QLabel;
class QWidget;

// The lines of words in the design windows' results: wrapped, selectable
// with the mouse, named for the tests; an empty line takes no room, so that
// what follows starts under the form before the first result.
QLabel* result_line(const char* name, QWidget* parent);
void show_line(QLabel* label, const QString& text);
