#pragma once

#include "design/antenna.h"

#include <QString>
#include <QStringList>
#include <optional>

// Reading back the model file of an antenna of several bands or loops
// (files/antenna_file.h describes its form).

// A file of loops has far more lines than the two-element one.
inline constexpr int kMaxAntennaFileLines = 2000;

// The lines of the file when it is a plain file of model size whose comment
// lines describe loops; nothing otherwise (the two-element reader then reads
// it, and says why when it cannot). Throws CommandError naming the file when
// it has more than kMaxAntennaFileLines lines.
std::optional<QStringList> antenna_file_lines_in(const QString& path);

// The antenna the lines describe: the bands and roles of the loops' comment
// lines, each loop's half side and boom position from its four wires, the
// wire radius, and the installation of the GN and LD 5 cards (over a ground
// at the loops' height). The LD 4 cards on the feed segments of driven loops
// (the feeds of the bands not fed) are part of the form. Throws CommandError
// ("The model file ... could not be opened: <why>.") when a comment line is
// not of the form, when the wires are not four for each loop with the tags
// in order, when a loop's four wires are not the square across the boom its
// line describes (all at one height, one radius), when a card asks for what
// the model cannot hold (nec/unmodelled_cards.h), or when the antenna has a
// problem (design/antenna_check.h) or no band the main window can show.
Antenna antenna_from_lines(const QStringList& lines, const QString& path);
