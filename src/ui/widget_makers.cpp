/*
 * Builds form widgets ready to use, each owned by the parent it is given.
 */
#include "ui/widget_makers.h"

#include <QDoubleSpinBox>
#include <QPushButton>

QDoubleSpinBox* number_box(double value, double maximum, int decimals, const QString& suffix, QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    // Range and decimals come before the value, which Qt clamps and rounds to them; a new box
    // stops at 99.99.
    box->setRange(0, maximum);
    box->setDecimals(decimals);
    box->setSingleStep(decimals >= 2 ? 0.01 : 1);
    box->setSuffix(suffix);
    box->setValue(value);
    return box;
}

QPushButton* make_button(const char* name, const QString& caption, const QString& tip, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tip);
    return button;
}
