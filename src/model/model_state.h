#pragma once

#include "design/quad_design.h"

#include <QString>
#include <QStringList>

#include <limits>

// What the last Open read out of its file: the five values as the model took
// them and the heights of the loops' corners as the file gives them; NaN
// where nothing was read. Save writes a value the model still holds with the
// file's own digits, so that a file opened and saved again is unchanged.
struct OpenedValues {
    static constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    double l = kNone, lp = kNone, s = kNone, f = kNone, wire = kNone;
    double l_up = kNone, l_down = kNone;   // the driven loop's top and bottom
    double lp_up = kNone, lp_down = kNone; // the second loop's
    double h = kNone;                      // over a ground, the height of the loops' centres the file gave

    // The corners are written from the values again (the loops moved).
    void forget_corners() { l_up = l_down = lp_up = lp_down = kNone; }
};

// The one set of named values that every command, the deck writer, the report
// reader and the model files share. A value nothing has set yet is zero.
struct ModelState {
    double f = 0;      // operating frequency, MHz
    double l = 0;      // half side of the driven loop, m
    double lp = 0;     // half side of the second loop, m
    double s = 0;      // spacing of the loops along the boom, m
    double wire = 0;   // wire radius, m
    double h = 0;      // height of both loop centres: half a wavelength
    double vv = 0;     // step factor of the searches (> 1 while one runs)
    double vv_res = 0; // resolution of the searches
    int dir = 0;       // second-loop search direction: 1 grow, -1 shrink
    double flast = 0;  // objective before the latest search step
    double resist = 0;
    double react = 0;
    double fgain = 0; // gain towards -x, away from the second loop
    double rgain = 0; // gain towards +x, towards the second loop
    double fb = 0;    // fgain - rgain
    double fbd = 0;   // rgain - fgain
    int ff = 0;       // 1 once a complete report was read

    QString necfilename;                       // full name of the model file last chosen
    QStringList file_lines = QStringList(101); // slots 1..100; slot 0 unused
    int GW_ct = 0;
    int GW_last = 0;
    int FR_line = 0;
    OpenedValues opened;
};

// The model's antenna as the deck builder and the analysis take it.
QuadDesign design_of(const ModelState& m);
