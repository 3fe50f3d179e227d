#pragma once

#include "design/antenna.h"

#include <QString>
#include <optional>

// The band of an antenna the analysis feeds: which antennas are analysed
// whole, the band a frequency names, and their words.

// An antenna of several bands or of more than two loops: analysed whole,
// every loop present, at one band's driven loop, the others' terminated in
// 50 ohms.
bool analysed_whole(const Antenna& antenna);

// The index of the band whose design frequency is `mhz` (within 1 Hz);
// nothing when there is none.
std::optional<int> band_at(const Antenna& antenna, double mhz);

// "14.175, 21.225 and 28.5 MHz": the bands' design frequencies.
QString band_frequencies_text(const Antenna& antenna);

// "The antenna has no band at 14.2 MHz; its bands are at 14.175, 21.225 and
// 28.5 MHz."
QString no_band_sentence(const Antenna& antenna, double mhz);

// "3 bands at 14.175, 21.225 and 28.5 MHz, 6 loops, fed at the 21.225 MHz
// band, the other bands' driven loops terminated in 50 Ω"
QString fed_antenna_summary(const Antenna& antenna, int band);
