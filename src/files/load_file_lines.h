#pragma once

#include <QString>

struct ModelState;

inline constexpr int kMaxModelFileLines = 100;

// Reads the file's lines into file_lines slots 1 to n (later slots keep what
// an earlier Open left there), counting the GW cards in GW_ct, the slot of
// the last one in GW_last and the slot of the last FR card in FR_line. The
// counters start from zero. False when the file cannot be read or holds more
// than 100 lines; the slots read so far stay filled.
bool load_file_lines(const QString& path, ModelState& m);
