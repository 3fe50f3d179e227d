#pragma once

#include "base/failure.h"
#include "cli/batch_options.h"
#include "cli/result_fields.h"

#include <functional>
#include <optional>
#include <vector>

// One band of a bands run: its boxes after the command, or why it failed.
struct BandRow {
    QString frequency; // as given
    std::optional<CommandResult> result;
    std::optional<Failure> failure;
};

// The rows, and the signal that stopped the run early (0 when none did).
struct BandsOutcome {
    std::vector<BandRow> rows;
    int stop_signal = 0;
};

// Designs every frequency from its Pre-calc model with the request's command,
// each as a lone run of `program` ("halvane --batch ...") in a private
// temporary folder, up to request.jobs at a time. Returns the rows in the
// order the frequencies were given, whatever order they finished in; a band
// that fails has its cause in its row and does not stop the others.
// `progress` gets the number of bands done after each one. SIGINT, SIGTERM or
// SIGHUP end the running bands, remove their folders and start no more.
BandsOutcome run_bands(const BandsRequest& request, const QString& program,
                       const std::function<void(int)>& progress = {});
