#pragma once

#include "band/band_design_engine.h"

#include <QByteArray>

// A design for a band printed: plain text (the input, the design, its worst
// values, whether it meets the limits, the model before, then the band's
// points side by side), one JSON object (the keys of the other commands'
// models plus lowest_fb, lowest_gain, highest_swr, points and the model
// before), or CSV with one row per point of the band (the design's lengths
// on every row). An infinite SWR is null in JSON and "inf" in CSV.
QByteArray format_band_design_text(const BandDesignResult& result);
QByteArray format_band_design_json(const BandDesignResult& result);
QByteArray format_band_design_csv(const BandDesignResult& result);
