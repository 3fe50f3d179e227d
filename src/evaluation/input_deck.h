#pragma once

#include <QStringList>

struct Session;
struct ModelState;

inline constexpr char kDeckFile[] = "i.txt";

// The deck's seventeen lines for the model's l, lp, s, f, wire and h.
QStringList deck_lines(const ModelState& m);

// The deck of an evaluation: the lines above, or when the session evaluates
// as installed, the model with its installation and the two directions
// along the boom at the session's elevation.
QStringList deck_lines(const Session& session);

// Sets h (the installation's height when evaluating as installed over a
// ground, else half a wavelength from f) and wire from the radius box, then
// writes the deck "i.txt" in the working directory. Throws CommandError for
// a zero frequency, a value that is not a finite number or an installation
// that cannot be built (all before the file is touched), or a file that
// cannot be written.
void write_input_file(Session& session);

// Writes the lines as "i.txt" in the working directory; throws CommandError
// when the file cannot be written.
void write_scratch_deck(const Session& session, const QStringList& lines);
