#pragma once

#include <QString>

struct InstalledEvaluation;
struct Session;

// At the start of a command: when the session evaluates as installed over a
// ground, one solver run of the take-off deck (nec/takeoff.h) for the design
// in the boxes at its frequency, in the scratch folder and counted among the
// command's runs, finds the take-off angle; the command's evaluations then
// read the gains there. Otherwise they read them along the boom. Throws
// CommandError when the installation cannot be modelled or the run gives no
// take-off angle.
void find_takeoff(Session& session);

// The command's caption as the progress line names it: while it reads the
// gains at a take-off angle, with that angle ("FB Ref All at 14° elevation").
QString with_takeoff(const QString& caption, const InstalledEvaluation& installed);
