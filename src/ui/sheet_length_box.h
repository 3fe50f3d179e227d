#pragma once

#include "analysis/length_format.h"

#include <QDoubleSpinBox>

// A length the builder adds to the sheet (the joining allowance, the
// spreader overhang), typed in the sheet's units: metres, or inches when the
// sheet shows feet and inches. The length itself stays in metres, so that
// changing the units back and forth leaves it as it was.
class SheetLengthBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    SheetLengthBox(double metres, double most_metres, QWidget* parent = nullptr);

    double metres() const { return metres_; }
    void set_units(LengthUnits units);

signals:
    // Typed or stepped by the user; not when only the units change.
    void metres_changed();

private:
    double metres_;
    double most_metres_;
    double metres_per_unit_ = 1;
    bool converting_ = false;
};
