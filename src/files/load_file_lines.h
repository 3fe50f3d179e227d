#pragma once

#include <QString>
#include <QtGlobal>

struct ModelState;

inline constexpr int kMaxModelFileLines = 100;
inline constexpr qint64 kMaxModelFileBytes = 1024 * 1024;

// Reads the file's lines into file_lines slots 1 to n (later slots keep what
// an earlier Open left there), counting the GW cards in GW_ct, the slot of
// the last one in GW_last and the slot of the last FR card in FR_line. The
// counters start from zero. Only a plain file is read, and at most 1 MiB and
// a byte of it, so a device, a pipe or a file without end is refused at
// once. Throws CommandError saying why when the file is missing, not a plain
// file, unreadable, longer than 1 MiB or over 100 lines; the model is then
// left as it was.
void load_file_lines(const QString& path, ModelState& m);
