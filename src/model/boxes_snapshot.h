#pragma once

#include "design/quad_design.h"
#include "model/boxes.h"

#include <QString>
#include <array>
#include <iterator>
#include <optional>

struct Session;

// The eleven boxes' texts and whose figures the result boxes hold: what a
// command found, or what its last finished solver run left, so that a
// cancelled command can leave the window so.
struct BoxesSnapshot {
    std::array<QString, std::size(kAllBoxes)> texts;
    std::optional<QuadDesign> results_design;
    std::optional<double> results_elevation;
};

BoxesSnapshot take_snapshot(const Session& session);

// Puts the texts back as if typed (their change handlers run), after whose
// figures they are, so that whoever the boxes tell reads the right owner.
void restore_snapshot(Session& session, const BoxesSnapshot& snapshot);
