#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QTableWidget;
class QWidget;

// The lines of words in the design windows' results: wrapped, selectable
// with the mouse, named for the tests; an empty line takes no room, so that
// what follows starts under the form before the first result.
QLabel* result_line(const char* name, QWidget* parent);
void show_line(QLabel* label, const QString& text);

// A result table filled from rows of words: the first row the headers, the
// others the cells, each right-aligned like the numbers they mostly are.
void fill_result_table(QTableWidget* table, const QList<QStringList>& rows);
