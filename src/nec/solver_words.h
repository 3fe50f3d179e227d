#pragma once

#include <QByteArray>
#include <QString>

struct SolverOutcome;

// What the solver said about a failure: its own output, then the report's
// lines that name an error (e.g. nec2c's "GEOMETRY DATA CARD ERROR"), each
// said once: a line printed twice, or a report line the output already holds
// (nec2++ writes its error to both), is left out. Empty when it said nothing.
QString solver_words(const SolverOutcome& outcome, const QByteArray& report);
