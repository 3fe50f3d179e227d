#pragma once

#include <QString>
#include <QtGlobal>

struct ModelState;

inline constexpr int kMaxModelFileLines = 100;
inline constexpr qint64 kMaxModelFileBytes = 1024 * 1024;

// Reads the file's lines into file_lines slots 1 to n (later slots keep what
// an earlier Open left there), counting the GW cards in GW_ct, the slot of
// the last one in GW_last and the slot of the last FR card in FR_line. The
// counters start from zero. False when the file cannot be read, is longer
// than 1 MiB or holds more than 100 lines; the model is then left as it was.
bool load_file_lines(const QString& path, ModelState& m);
