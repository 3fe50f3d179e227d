#pragma once

#include "base/failure.h"
#include "base/run_state.h"
#include "design/antenna.h"
#include "nec/antenna_deck.h"
#include "nec/report_parser.h"

#include <QList>
#include <QString>
#include <complex>
#include <vector>

// What the evaluator is asked and what it answers: every band of every
// design, fed in turn, at the band's frequencies.
struct EvaluationOptions {
    // The frequencies of each band, by band index; a band without an entry
    // is evaluated at its own frequency alone.
    QList<FrequencySteps> frequencies;
    // By design index: the one band of that design evaluated, the others
    // left without figures (a search tuning one band of a larger antenna).
    // A design without an entry, or with -1, has every band evaluated.
    QList<int> sole_band;
    // What the driven loops of the bands not fed are.
    UnusedFeeds unused;
    // Over a ground: the elevation (degrees) each band's gains are read at,
    // by band index; a band without one has its take-off angle found first,
    // design by design, at the band's own frequency. In free space the gains
    // are read along the boom (elevation 0) whatever is given here.
    QList<double> elevations;
    // The runs asked for, band by band: the figures over the band's
    // frequencies, and the pattern at the band's own frequency (the azimuth
    // at the elevation and the vertical plane through the boom: its upper
    // half over a ground). With neither, over a ground only the take-off
    // angles are found (the bands' elevations are the answer).
    bool figures = true;
    bool pattern = false;
    // The figures' reports are kept for the caller to read with sentences of
    // its own (BandEvaluation::sweep), not read into points.
    bool keep_reports = false;
    // The figures' decks excite every port of the antenna in turn
    // (nec/antenna_ports.h), and each point carries the answer
    // (PointFigures::response) beside the figures of the fed band's feed.
    bool ports = false;
    int parallel = 2; // solver runs at once
    // Names the private folder: halvane-<purpose>-XXXXXX (nec/private_folder.h).
    QString purpose = QStringLiteral("evaluator");
};

// The far field of one excitation in the two directions along the boom (as
// the report prints it: volts, at the solver's unit distance).
struct BoomFields {
    std::complex<double> forward_theta, forward_phi;
    std::complex<double> back_theta, back_phi;
};

// How the antenna answers at one frequency, port by port (nec/antenna_ports.h):
// with 1 V on port k and every other port closed, the current through port j
// is currents[j * ports + k], and the far field fields[k].
struct PortResponse {
    int ports = 0;
    std::vector<std::complex<double>> currents;
    std::vector<BoomFields> fields;

    std::complex<double> current(int at, int excited) const { return currents[std::size_t(at * ports + excited)]; }
};

// One frequency of a band: the feed impedance and the gains along the boom.
struct PointFigures {
    double frequency = 0;     // MHz
    std::complex<double> z;   // ohms at the band's driven loop
    double forward_gain = 0;  // dBi, away from the reflector, towards the directors
    double back_gain = 0;     // dBi
    double front_to_back = 0; // dB
    PortResponse response;    // with EvaluationOptions::ports; empty otherwise
};

// A structure's report as the caller reads it: its frequency blocks, and how
// the run ended in words to add to a sentence about what the report lacks
// (" The solver nec2c ended (exit code 1). It said: ..."; empty when it
// ended well and said nothing).
struct KeptReport {
    QList<FrequencyBlock> blocks;
    QString ended;
};

// One band of one design.
struct BandEvaluation {
    bool computed = false;      // every number finite
    double elevation = 0;       // where the gains were read: the take-off angle over a ground, found or given
    bool takeoff_found = false; // the elevation is this design's take-off angle, found by the evaluator
    QList<PointFigures> points;
    QString problem;    // why a band has no figures although the solver ran (no take-off angle)
    KeptReport sweep;   // the figures' report, with keep_reports
    KeptReport pattern; // the pattern's report, when asked for
};

struct DesignEvaluation {
    QList<BandEvaluation> bands;
};

struct EvaluationOutcome {
    using State = RunState;
    State state = State::Done;
    std::optional<Failure> failure;  // why, when Failed
    QList<DesignEvaluation> designs; // in the order given, complete when Done
    int solver_runs = 0;
};
