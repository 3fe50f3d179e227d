#pragma once

#include <QByteArray>
#include <QString>

struct Session;

inline constexpr char kReportFile[] = "o.txt";

// What reading a report gave.
struct ReportReading {
    enum Status {
        Complete,   // ff is 1
        Incomplete, // a marker or row was missing; ff left as it was, the result boxes emptied
        NotFinite,  // the solver printed no number (NAN, INF) for a value
    };
    Status status = Incomplete;
    QString not_finite; // which value, and the solver's text for it
};

// Reads the feed impedance and the two gains along the boom (at the
// session's elevation: the take-off angle when evaluating as installed) out
// of a solver report. They go into the model and the boxes, and ff becomes 1,
// only when all three were read. A report without them all, or with a value
// that is not a finite number, empties the five result boxes instead, so
// that none shows a number from a run that gave no result.
ReportReading readvalues(Session& session, const QByteArray& report);

// The same, from "o.txt" in the working directory; a missing report leaves ff alone.
ReportReading readvalues(Session& session);
