/*
 * Solves the session's model once through files in its work folder: the deck is written, the
 * solver runs while the caller waits, and the report is read back into the session. evaluate()
 * sets the order: the scratch folder is held before a file is touched, and the count and callback
 * come last. A run without a usable result leaves get_output_data() as a CommandError, which skips
 * both.
 */
#include "nec/solver_run.h"

#include "model/command_error.h"
#include "model/session.h"
#include "nec/input_deck.h"
#include "nec/no_result_cause.h"
#include "nec/report_reader.h"
#include "nec/scratch_lock.h"
#include "nec/solver_locator.h"
#include "nec/solver_process.h"
#include "nec/solver_words.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void get_output_data(Session& session)
{
    ModelState& m = session.m;
    const QString report_path = session.path_in_workdir(QString::fromLatin1(kReportFile));

    // An old report left in place would be read as this deck's result.
    QFile old_report(report_path);
    if (old_report.exists() && !old_report.remove())
        throw CommandError(QStringLiteral("The old solver report %1 could not be removed (%2), "
                                          "so the new result could not be told from it.")
                               .arg(report_path, old_report.errorString()));

    QString program = session.solver.program;
    if (program.isEmpty()) {
        SolverSettings& solver = session.solver;
        // The path found is kept in the session and searched for again only when it is empty or
        // its file has gone; a change of PATH alone does not renew it.
        if (solver.found.isEmpty() || !QFileInfo::exists(solver.found))
            solver.found = find_solver_on_path();
        program = solver.found;
    }
    if (program.isEmpty())
        throw CommandError(
            QStringLiteral("No NEC-2 solver was found: neither nec2++ nor nec2c is on the search path (PATH). "
                           "Install one of them, for instance the nec2c package."));

    // Cleared before the run because a 1 after readvalues() is what marks success below; a 1 left
    // by an earlier evaluation would pass for this one.
    m.ff = 0;
    const QString folder = QFileInfo(report_path).absolutePath();
    const SolverOutcome outcome = run_solver(program, folder, session.solver.timeout_ms);
    const QString name = QFileInfo(program).fileName();
    // These three endings are checked before the report is opened, since a run that was killed may
    // have left part of one. A failed start comes first: no run stands behind the other fields
    // then.
    if (!outcome.started)
        throw CommandError(QStringLiteral("The solver %1 could not be started: %2.").arg(program, outcome.start_error));
    if (outcome.timed_out)
        throw CommandError(QStringLiteral("The solver %1 was still running after %2 s and was stopped. "
                                          "The model may be degenerate, for instance with wires of zero length.")
                               .arg(name)
                               .arg(session.solver.timeout_ms / 1000.0));
    if (outcome.cancelled)
        throw CommandError(QStringLiteral("The solver %1 was stopped before it finished, so the command "
                                          "was not completed.")
                               .arg(name));

    QByteArray report;
    QFile file(report_path);
    if (file.open(QIODevice::ReadOnly))
        report = file.readAll();
    const ReportReading reading = readvalues(session, report);
    // The exit code and crash flag are not consulted before this point, so a complete report
    // counts even when the solver ended badly. A report that could not be opened is read as empty
    // bytes.
    if (m.ff == 1)
        return;
    if (reading.status == ReportReading::NotFinite)
        throw CommandError(QStringLiteral("The solver %1 computed no number for %2, so this model "
                                          "has no result. The likely cause: %3.")
                               .arg(name, reading.not_finite, no_result_cause(m)));

    QString message = outcome.crashed
        ? QStringLiteral("The solver %1 crashed without writing a complete report.").arg(name)
        : QStringLiteral("The solver %1 ended (exit code %2) without writing a complete report.")
              .arg(name)
              .arg(outcome.exit_code);
    const QString words = solver_words(outcome, report);
    if (!words.isEmpty())
        message += QStringLiteral(" It said: ") + words;
    throw CommandError(message);
}

void evaluate(Session& session)
{
    hold_scratch_folder(session);
    write_input_file(session);
    get_output_data(session);
    ++session.evaluations;
    if (session.on_evaluated)
        session.on_evaluated();
}
