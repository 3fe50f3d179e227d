#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <complex>

// One row of a radiation pattern table: a direction, its total power gain
// and the far field's two components (the last four numbers of the row:
// magnitude and phase in degrees of each; NaN when the row lacks them).
struct PatternRow {
    double theta = 0; // degrees
    double phi = 0;   // degrees
    double gain = 0;  // dB (dBi in free space)
    std::complex<double> e_theta;
    std::complex<double> e_phi;
};

// One row of the antenna input parameters table: a source's wire and
// segment, the current through it and its impedance.
struct SourceRow {
    int tag = 0;
    int segment = 0;                // as printed: nec2c counts the segments over the whole structure
    std::complex<double> current;   // amperes
    std::complex<double> impedance; // ohms
};

// What the report holds for one frequency. A number the solver printed as
// NaN or infinity, or did not print at all, reads as NaN or infinity here,
// so callers can tell it from a computed value.
struct FrequencyBlock {
    double frequency; // MHz; NaN when no frequency line came before the block
    bool has_feed = false;
    double resistance; // ohms, of the first feed row
    double reactance;
    QList<SourceRow> sources;        // every row of the input parameters table
    QList<QList<PatternRow>> tables; // one per pattern card, rows in report order

    FrequencyBlock();
};

// Every frequency block of a NEC-2 report, in order, from either solver's
// layout: nec2c's "FREQUENCY : 1.3900E+01 MHz" and "  No:   No:" table
// header, or nec2++'s "FREQUENCY=  1.3900E+01 MHZ" and "  NO.   NO.", whose
// feed row starts one column further left. A report cut anywhere parses as
// far as it goes.
QList<FrequencyBlock> parse_report(const QByteArray& report);

// The report of a deck of several structures (nec/structure_deck.h) parted
// into one report per structure, in order, for parse_report(). Each
// structure's part starts at its "STRUCTURE SPECIFICATION" heading, which
// both solvers print; what comes before the first (the banner, the first
// comments) goes with the first. A report without the heading is one part;
// an empty report has none.
QList<QByteArray> split_structures(const QByteArray& report);

// A number as the solvers print it: decimal or E notation, or their words
// for NaN and infinity ("nan", "-NAN", "inf", ...). No number at all is NaN.
double report_number(QByteArrayView text);
