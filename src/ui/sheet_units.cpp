/*
 * Keeps the chosen length units in the application's settings as a word, reading metres when the
 * word is absent or unknown.
 */
#include "ui/sheet_units.h"

#include <QSettings>

namespace {

const QString kUnitsKey = QStringLiteral("buildSheet/units");

} // namespace

LengthUnits saved_sheet_units()
{
    return units_of_word(QSettings().value(kUnitsKey).toString()).value_or(LengthUnits::Metres);
}

void save_sheet_units(LengthUnits units)
{
    QSettings settings;
    settings.setValue(kUnitsKey, units_word(units));
    settings.sync();
}
