#pragma once

#include "band/band_design_engine.h"
#include "band/band_presets.h"
#include "base/failure.h"
#include "cli/batch_options.h"

#include <QByteArray>
#include <functional>
#include <optional>
#include <vector>

// One band of "bands ... --command design-band": the amateur band its
// frequency stands for, and its design or why that failed.
struct BandDesignRow {
    QString frequency; // as given
    BandPreset band;
    std::optional<BandDesignResult> result;
    std::optional<Failure> failure;
};

struct BandDesignsOutcome {
    std::vector<BandDesignRow> rows;
    int stop_signal = 0; // the signal that stopped the run early, 0 when none did
};

// Designs for the amateur band that holds each frequency (the presets), with
// the request's band settings and wire radius, up to request.jobs designs at
// once (each with its own two solver runs at a time, in private folders).
// Rows come in the order the frequencies were given; a band that fails has
// its cause in its row and does not stop the others. `progress` gets the
// number of bands done. SIGINT, SIGTERM or SIGHUP end every run and start no
// more.
BandDesignsOutcome run_band_designs(const BandsRequest& request, const std::function<void(int)>& progress = {});

// The rows as a table: the band, its edges, the three lengths, the worst
// values, whether the limits are met and the solver runs.
QByteArray format_band_designs_text(const std::vector<BandDesignRow>& rows);
QByteArray format_band_designs_json(const std::vector<BandDesignRow>& rows);
QByteArray format_band_designs_csv(const std::vector<BandDesignRow>& rows);
