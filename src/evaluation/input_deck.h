#pragma once

#include <QStringList>

struct Session;
struct ModelState;

inline constexpr char kDeckFile[] = "i.txt";

// The deck's seventeen lines for the model's l, lp, s, f, wire and h.
QStringList deck_lines(const ModelState& m);

// Sets h from f and wire from the radius box, then writes the deck "i.txt"
// in the working directory. Throws CommandError for a zero frequency or a
// value that is not a finite number (both before the file is touched), or a
// file that cannot be written.
void write_input_file(Session& session);
