#pragma once

#include <QString>
#include <optional>

// The field of a card line that follows the given number of commas: all of
// its text up to the next comma, or to the end of the line where no comma
// follows, blanks included (the number form skips them). Nothing when the
// line holds fewer commas than that.
std::optional<QString> card_field(const QString& line, int commas);
