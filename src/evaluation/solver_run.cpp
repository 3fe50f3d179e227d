#include "evaluation/solver_run.h"

#include "base/command_error.h"
#include "evaluation/input_deck.h"
#include "evaluation/no_result_cause.h"
#include "evaluation/report_reader.h"
#include "evaluation/scratch_lock.h"
#include "model/session.h"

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

    SolverService solver(session.solver);
    if (!solver.find())
        throw CommandError(SolverService::not_found_sentence());

    m.ff = 0;
    const SolverOutcome outcome = solver.run(QFileInfo(report_path).absolutePath());
    const QString stopped = solver.stopped_sentence(outcome);
    if (!stopped.isEmpty())
        throw CommandError(stopped);

    QByteArray report;
    QFile file(report_path);
    if (file.open(QIODevice::ReadOnly))
        report = file.readAll();
    const ReportReading reading = readvalues(session, report);
    if (m.ff == 1)
        return;
    if (reading.status == ReportReading::NotFinite)
        throw CommandError(QStringLiteral("The solver %1 computed no number for %2, so this model "
                                          "has no result. The likely cause: %3.")
                               .arg(solver.name(), reading.not_finite, no_result_cause(m)));

    throw CommandError(solver.ended_words(outcome) + QStringLiteral(" without writing a complete report.")
                       + SolverService::said(outcome, report));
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
