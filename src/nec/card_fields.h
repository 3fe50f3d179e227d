#pragma once

#include <QStringList>
#include <optional>

// A card's fields after its two-letter name, separated by commas (blanks
// around them skipped) or, in a card without commas, by blanks and tabs, as
// NEC-2 reads them.
QStringList card_fields(const QString& card);

// The field at the index as a finite number; nothing when it is missing or
// no number.
std::optional<double> field_number(const QStringList& fields, int index);
