#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// One row of a radiation pattern table: a direction and its total power gain.
struct PatternRow {
    double theta = 0; // degrees
    double phi = 0;   // degrees
    double gain = 0;  // dB (dBi in free space)
};

// What the report holds for one frequency. A number the solver printed as
// NaN or infinity, or did not print at all, reads as NaN or infinity here,
// so callers can tell it from a computed value.
struct FrequencyBlock {
    double frequency; // MHz; NaN when no frequency line came before the block
    bool has_feed = false;
    double resistance; // ohms, of the first feed row
    double reactance;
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
