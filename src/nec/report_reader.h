#pragma once

#include <QByteArray>
#include <QString>

struct Session;

inline constexpr char kReportFile[] = "o.txt";

// Reads the feed impedance and the two gains along the boom out of a solver
// report. The impedance goes into the model and the boxes as soon as it is
// found; ff becomes 1 only when both gains were read too.
void readvalues(Session& session, const QByteArray& report);

// The same, from "o.txt" in the working directory; a missing report leaves ff alone.
void readvalues(Session& session);
