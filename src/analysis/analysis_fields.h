#pragma once

#include "analysis/analysis_types.h"

#include <QByteArray>
#include <vector>

// One column of the sweep's or the pattern's rows. The CSV export heads it
// "name_unit" and the JSON output keys it "name": both carry the same number
// in the same unit (frequencies in MHz, as everywhere in the program).
template <typename Row>
struct ResultColumn {
    const char* name;
    const char* unit; // empty for a ratio
    double (*value)(const Row&);

    QByteArray heading() const { return *unit ? QByteArray(name) + '_' + unit : QByteArray(name); }
};

// frequency_MHz, resistance_ohm, reactance_ohm, swr_z0, swr_quarter_wave,
// forward_gain_dBi, back_gain_dBi, front_to_back_dB.
const std::vector<ResultColumn<SweepPoint>>& sweep_fields();

// theta_deg, phi_deg, gain_dBi.
const std::vector<ResultColumn<PatternRow>>& pattern_fields();
