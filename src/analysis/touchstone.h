#pragma once

#include "analysis/analysis_types.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <complex>
#include <optional>

// One-port Touchstone 1.x files (.s1p): the modelled sweep written out for
// other programs, and a measurement by an antenna analyser or VNA read in.

// A measurement is a few kilobytes; this bound keeps a wrong file from
// filling memory, like the model files' bound.
inline constexpr qint64 kMaxTouchstoneBytes = 1024 * 1024;

// One frequency of a one-port file, as the feed impedance it stands for.
struct ImpedancePoint {
    double frequency = 0;   // MHz
    std::complex<double> z; // ohms
};

struct TouchstoneReading {
    QList<ImpedancePoint> points; // ascending frequencies; empty on a problem
    double reference = 50;        // the file's R, ohms
    QString problem;              // the sentence, with the line number, when unreadable
};

// Reads a Touchstone 1.x one-port file: the option line "# <unit>
// <parameter> <format> R <n>" in any order (Hz, kHz, MHz or GHz; S, Z or Y,
// the latter two normalised to R; RI, MA or DB; defaults GHz S MA R 50), "!"
// comments, any line end. Touchstone 2 keywords, a file of more ports, a cut
// line and anything else it cannot take give a sentence naming the line.
TouchstoneReading parse_touchstone(const QByteArray& bytes);

// The same from a file; a file that cannot be read or is larger than 1 MiB
// gives the sentence saying so.
TouchstoneReading read_touchstone_file(const QString& path);

// The sweep's S11 on z0 as a Touchstone 1.x file: "# MHz S RI R <z0>", one
// line per frequency, "!" comments naming what it holds.
QByteArray touchstone_bytes(const QList<SweepPoint>& sweep, double z0, const QString& comment);

// The modelled sweep of an analysis on its Z0, its comment naming the model:
// what the analysis window exports and "sweep --touchstone" writes.
QByteArray sweep_touchstone(const AnalysisResult& result);
