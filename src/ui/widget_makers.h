#pragma once

#include <QString>

class QDoubleSpinBox;
class QPushButton;
class QWidget;

// A number box from 0 to `maximum`, stepping by hundredths when it shows two decimals or more.
QDoubleSpinBox* number_box(double value, double maximum, int decimals, const QString& suffix, QWidget* parent);

// A push button found by its object name, with its tooltip.
QPushButton* make_button(const char* name, const QString& caption, const QString& tip, QWidget* parent);
