/*
 * A spin box that shows a length in metres or inches while metres_ holds the length itself. User
 * edits flow from the box into metres_, unit changes from metres_ into the box, and converting_
 * keeps the second from setting off the first.
 */
#include "ui/sheet_length_box.h"

SheetLengthBox::SheetLengthBox(double metres, double most_metres, QWidget* parent)
    : QDoubleSpinBox(parent),
      metres_(metres),
      most_metres_(most_metres)
{
    connect(this, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        if (converting_)
            return;
        metres_ = value * metres_per_unit_;
        emit metres_changed();
    });
    set_units(LengthUnits::Metres);
}

void SheetLengthBox::set_units(LengthUnits units)
{
    const bool inches = units == LengthUnits::FeetInches;
    // Changing decimals, range or value can emit valueChanged, which would write the rounded
    // figure back: 0.1 m shows as 3.937 in, which is 0.0999998 m.
    converting_ = true;
    metres_per_unit_ = inches ? kMetresPerInch : 1;
    // Millimetres, or thousandths of an inch (the sheet rounds to 1/8 in).
    setDecimals(3);
    setSingleStep(inches ? 0.5 : 0.01);
    setSuffix(inches ? QStringLiteral(" in") : QStringLiteral(" m"));
    setRange(0, most_metres_ / metres_per_unit_);
    setValue(metres_ / metres_per_unit_);
    converting_ = false;
}
