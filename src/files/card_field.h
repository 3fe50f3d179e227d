#pragma once

#include <QString>
#include <optional>

// The field of a card line that follows the given number of commas: all of
// its text up to the next comma, or to the end of the line where no comma
// follows, blanks included (the number form skips them). Nothing when the
// line holds fewer commas than that. A line without any comma is a card in
// the blank-separated layout of the exported decks ("GW 1 11 0.0 2.667
// ..."): its fields are the words after the card's name and its first
// number, so that field k there is the one after k commas here.
std::optional<QString> card_field(const QString& line, int commas);
