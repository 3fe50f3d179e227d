#pragma once

#include "cli/band_runner.h"

#include <QByteArray>
#include <vector>

// The bands as a table: frequency, both half sides, spacing, feed impedance,
// forward gain, front-to-back ratio and solver runs, one row per band in the
// order given. A failed band's row carries its cause instead.
QByteArray format_bands_text(const QString& caption, const std::vector<BandRow>& rows);
QByteArray format_bands_json(const QString& command, const std::vector<BandRow>& rows);
QByteArray format_bands_csv(const std::vector<BandRow>& rows);
