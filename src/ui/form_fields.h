#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

// The fields of the tool windows' forms, made alike: a short number box
// whose tooltip says the decimal point rule, a named choice, and a label
// beside its input in a grid, naming it for the keyboard and for assistive
// technology.
QLineEdit* number_edit(const char* name, const QString& text, QWidget* parent);
QComboBox* choice_box(const char* name, const QStringList& items, QWidget* parent);
QLabel* add_field(QGridLayout* grid, int row, int column, const QString& text, QWidget* input);
