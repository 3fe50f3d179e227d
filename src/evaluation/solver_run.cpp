/*
 * Runs the solver on the scratch deck and turns its report into results or a CommandError.
 * evaluate() takes the folder's lock, writes the deck, runs the solver and reads the report, in
 * that order. The model's ff carries success from the reader back to get_output_data.
 */
#include "evaluation/solver_run.h"

#include "base/command_error.h"
#include "evaluation/input_deck.h"
#include "evaluation/no_result_cause.h"
#include "evaluation/report_reader.h"
#include "evaluation/scratch_lock.h"
#include "model/session.h"

#include <QFile>
#include <QFileInfo>

ScratchRun run_scratch_solver(Session& session)
{
    const QString report_path = session.folder.path_of(QString::fromLatin1(kReportFile));

    // An old report left in place would be read as this deck's result.
    QFile old_report(report_path);
    if (old_report.exists() && !old_report.remove())
        throw CommandError(QStringLiteral("The old solver report %1 could not be removed (%2), "
                                          "so the new result could not be told from it.")
                               .arg(report_path, old_report.errorString()));

    // The solver is kept in the returned value, so that callers can name it in their messages
    // after the run.
    ScratchRun run{SolverService(session.solver), {}, {}};
    if (!run.solver.find())
        throw CommandError(SolverService::not_found_sentence());

    // Cleared before the run: readvalues leaves ff as it was when a report is incomplete, so an
    // earlier 1 would pass for success.
    session.m.ff = 0;
    run.outcome = run.solver.run(QFileInfo(report_path).absolutePath());
    const QString stopped = run.solver.stopped_sentence(run.outcome);
    if (!stopped.isEmpty())
        throw CommandError(stopped);

    // A report that cannot be opened leaves run.report empty without a throw here; the caller
    // judges what it holds.
    QFile file(report_path);
    if (file.open(QIODevice::ReadOnly))
        run.report = file.readAll();
    return run;
}

void get_output_data(Session& session)
{
    ModelState& m = session.m;
    const ScratchRun run = run_scratch_solver(session);
    const ReportReading reading = readvalues(session, run.report);
    if (m.ff == 1)
        return;
    if (reading.status == ReportReading::NotFinite)
        throw CommandError(QStringLiteral("The solver %1 computed no number for %2, so this model "
                                          "has no result. The likely cause: %3.")
                               .arg(run.solver.name(), reading.not_finite, no_result_cause(m)));

    throw CommandError(run.solver.ended_words(run.outcome) + QStringLiteral(" without writing a complete report.")
                       + SolverService::said(run.outcome, run.report));
}

void evaluate(Session& session)
{
    // Taken before the deck is written and still held on return, so the next evaluation of the
    // same command finds it held and goes straight on.
    hold_scratch_folder(session.folder);
    write_input_file(session);
    get_output_data(session);
    // Reached only when a result was read, as each failure above throws.
    session.runs.count_one();
}
