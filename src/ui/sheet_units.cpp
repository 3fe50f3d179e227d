#include "ui/sheet_units.h"

#include <QSettings>

namespace {

const QString kUnitsKey = QStringLiteral("buildSheet/units");
const QString kFeetInches = QStringLiteral("feet-inches");

} // namespace

LengthUnits saved_sheet_units()
{
    return QSettings().value(kUnitsKey).toString() == kFeetInches ? LengthUnits::FeetInches : LengthUnits::Metres;
}

void save_sheet_units(LengthUnits units)
{
    QSettings settings;
    settings.setValue(kUnitsKey, units == LengthUnits::FeetInches ? kFeetInches : QStringLiteral("metres"));
    settings.sync();
}
