#pragma once

#include "analysis/analysis_types.h"
#include "design/problem.h"

#include <QList>
#include <QString>

// The most frequencies one sweep may hold. The solvers themselves take far
// more (nec2c ran 100000), but each frequency costs a few milliseconds (some
// 25 over Sommerfeld ground: 13 s for 500), and a run should end within a
// minute; its time limit grows with it (nec/solver_time_limit.h).
inline constexpr int kMaxSweepPoints = 500;

// Which input a problem is about.
enum class AnalysisField { Model, Start, Stop, Points, Z0, Zq };

using InputProblem = ProblemAbout<AnalysisField>;

// The design frequency plus and minus 2.5 %, 41 points, 50 and 75 ohms.
AnalysisOptions default_options(double f);

// Every problem with the input, one clear sentence each; none means it can run.
QList<InputProblem> check_analysis_input(const QuadDesign& model, const AnalysisOptions& options);
// The problems of the settings alone (range, points, Z0, Zq), for an antenna
// that is checked as a whole (design/antenna_check.h).
QList<InputProblem> check_analysis_options(const AnalysisOptions& options);

// The typed texts of the options, read whole as numbers; a text that is not
// a number is a problem of its field, and the other fields are still read
// and checked.
struct AnalysisTexts {
    QString start, stop, points, z0, zq;
};
QList<InputProblem> read_analysis_input(const AnalysisTexts& texts, const QuadDesign& model, AnalysisOptions& options);
// The same for the settings alone, of an antenna checked as a whole.
QList<InputProblem> read_analysis_options(const AnalysisTexts& texts, AnalysisOptions& options);
