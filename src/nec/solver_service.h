#pragma once

#include "nec/solver_process.h"

#include <QByteArray>
#include <QString>

// Which solver runs and how long it may take: the settings that every run
// of the program shares.
struct SolverSettings {
    QString program;        // absolute path; empty: nec2++ then nec2c on PATH
    int timeout_ms = 10000; // a solver still running after this is ended
};

// The solver as the whole program finds it, runs it and speaks of it: Run
// once and the searches, the analysis and the command line all go through
// here, so a missing or failing solver is said the same way everywhere.
class SolverService {
public:
    explicit SolverService(const SolverSettings& settings = SolverSettings());

    // Finds the program: the one set, or the first solver on PATH. The
    // lookup is kept for as long as that file is there and PATH is the same.
    // False when there is none; not_found_sentence() then says so.
    bool find();
    const QString& program() const { return program_; }
    QString name() const; // the program's file name, as sentences call it
    int timeout_ms() const { return settings_.timeout_ms; }

    // "program -i deck -o report" in the folder, with the time limit.
    SolverJob job(const QString& folder, const QString& deck = QStringLiteral("i.txt"),
                  const QString& report = QStringLiteral("o.txt")) const;
    // The same, run while the event loop keeps running (windows repaint).
    SolverOutcome run(const QString& folder) const;

    // Why a run did not end on its own (not started, past its time limit,
    // cancelled), naming what it was working on when that is given ("the
    // sweep deck"); empty when it ran to its end.
    QString stopped_sentence(const SolverOutcome& outcome, const QString& what = QString()) const;
    // How a run that did end went wrong: "The solver nec2c crashed" or "The
    // solver nec2c ended (exit code 3)".
    QString ended_words(const SolverOutcome& outcome) const;
    // " It said: ..." with the solver's own words about a failure, or nothing.
    static QString said(const SolverOutcome& outcome, const QByteArray& report);

    static QString not_found_sentence();

private:
    SolverSettings settings_;
    QString program_;
};

// The status line that names the solver in use (or its absence).
QString solver_status_line(const SolverSettings& settings);
