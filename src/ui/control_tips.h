#pragma once

#include <QString>
#include <QStringView>
#include <optional>

class QWidget;

// The meaning and unit of a box or button of the main form, by objectName;
// empty for anything else.
QString control_tip(const QString& control);

// "read as 14" when the text is not wholly a number, so that a command reads
// less of it (or something else) than it shows; nothing when it is.
std::optional<QString> read_as_hint(QStringView text);

// Gives every box and button of the form its tooltip, and keeps the input
// boxes telling, by a tint and their tooltip, when their text is read as
// something other than it looks. What is read does not change.
void explain_controls(QWidget& form);

// The tint of an input box whose text is not wholly a number.
inline constexpr unsigned kReadAsTint = 0xffecb3;
