#pragma once

#include <QString>

struct ModelState;
struct Session;

// Takes l, lp, s, f and wire out of the GW and FR cards of `read` (the
// session's model with the new file's lines loaded): all five, or none.
// Each value keeps the digits of its field; its box shows it in the box's
// pattern, widened where the field has more decimals (and its change
// handler runs). With the values go the file's lines and card counters and
// what Save needs to write the file back unchanged (ModelState::opened).
// Throws CommandError naming the file and the cause (no GW card, no FR card,
// a field missing or no finite number) before anything is changed.
void parse_values(Session& session, const ModelState& read, const QString& path);
