#pragma once

#include "design/problem.h"
#include "design/quad_design.h"

#include <QList>
#include <QString>

// Which setting of the installation a problem is about.
enum class InstallationField { Permittivity, Conductivity, Height, WireConductivity };

using InstallationProblem = ProblemAbout<InstallationField>;

// Every problem of the design's installation, one clear sentence each; none
// means decks can be written. Only the settings in use are checked (the
// height over a ground, the permittivity and conductivity of a custom
// ground, the conductivity of a custom wire). feet: lengths in sentences in
// feet, as the user types them then.
QList<InstallationProblem> installation_problems(const QuadDesign& design, bool feet = false);

// The problems of the settings in use apart from the height: a custom
// ground's permittivity and conductivity, a custom wire's conductivity.
QList<InstallationProblem> setting_problems(const Installation& installation);

// The height's own problems: not a finite number, or negative (at most one).
QList<InstallationProblem> height_problems(double height);

// The one rule of the height: a loop of that half side whose centre is at
// the height reaches the ground when its lower side, wire included, does not
// clear it. ground_reach is the least height that clears it.
double ground_reach(double half_side, double radius);
bool reaches_ground(double height, double half_side, double radius);

// The typed texts of the installation's numbers; the height in metres, or in
// feet when feet is set.
struct InstallationTexts {
    QString permittivity, conductivity, height, wire_conductivity;
};

// The height as its field shows it: metres, or feet when feet is set, to
// the thousandth ("39.37" for 12 m in feet).
QString height_field_text(double metres, bool feet);

// Reads the texts (only those of settings in use) whole as numbers into the
// design's installation, then checks it. A height text that is the design's
// own height as its field shows it keeps that height exactly. A text that is not a number is a
// problem of its own field, and that field has no other.
QList<InstallationProblem> read_installation(const InstallationTexts& texts, QuadDesign& design, bool feet = false);

// A caution when the fast ground model is in use with a wire closer to the
// ground than about 0.2 wavelengths, where it is poor; empty otherwise.
QString ground_model_caution(const QuadDesign& design);

inline constexpr double kMetresPerFoot = 0.3048;

// A length in a sentence: to the millimetre (or the thousandth of a foot),
// "2.816 m" or "9.239 ft".
QString sentence_length_text(double metres, bool feet = false);
