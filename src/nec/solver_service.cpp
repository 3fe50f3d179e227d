/*
 * Turns the solver settings into a program to run, jobs for it and the sentences that tell the
 * user how a run went. find() has to come before name(), job() and run(), which use the program it
 * stored and have an empty one until then. Lookups on PATH share one remembered result across the
 * process, guarded by a mutex.
 */
#include "nec/solver_service.h"

#include "nec/solver_locator.h"
#include "nec/solver_words.h"

#include <QFileInfo>
#include <QMutex>

#include <cmath>

namespace {

// The solver last found on PATH, shared by every lookup of the process.
struct FoundSolver {
    QMutex mutex;
    QString path_variable;
    QString program;
};

QString solver_on_path()
{
    static FoundSolver found;
    // Held through the search and until the returned copy is made, so another thread cannot change
    // the strings meanwhile.
    const QMutexLocker lock(&found.mutex);
    const QString path_variable = qEnvironmentVariable("PATH");
    // An empty result is never reused, so a solver installed while the program runs is found at
    // the next call.
    if (found.program.isEmpty() || found.path_variable != path_variable || !QFileInfo::exists(found.program)) {
        found.program = find_solver(path_variable);
        found.path_variable = path_variable;
    }
    return found.program;
}

} // namespace

SolverService::SolverService(const SolverSettings& settings) : settings_(settings) {}

bool SolverService::find()
{
    // A program that is set is taken without looking for its file; a wrong path shows only when
    // the run fails to start.
    program_ = settings_.program.isEmpty() ? solver_on_path() : settings_.program;
    return !program_.isEmpty();
}

QString SolverService::name() const
{
    return QFileInfo(program_).fileName();
}

SolverJob SolverService::job(const QString& folder, const QString& deck, const QString& report) const
{
    SolverJob job;
    job.program = program_;
    job.folder = folder;
    job.deck = deck;
    job.report = report;
    job.timeout_ms = settings_.timeout_ms;
    return job;
}

SolverOutcome SolverService::run(const QString& folder) const
{
    return run_solver(job(folder));
}

QString SolverService::stopped_sentence(const SolverOutcome& outcome, const QString& what) const
{
    const QString on = what.isEmpty() ? QString() : QStringLiteral(" on ") + what;
    // Tested first because a run that never started has neither of the other flags to explain it.
    if (!outcome.started)
        return QStringLiteral("The solver %1 could not be started: %2 (%3).")
            .arg(name(), outcome.start_error, program_);
    if (outcome.timed_out) {
        // The outcome carries the limit the run really had, which may be longer than the settings'
        // one; 0 means none was recorded.
        const int limit_ms = outcome.limit_ms > 0 ? outcome.limit_ms : settings_.timeout_ms;
        // Whole seconds once the limit has grown with the work ("51 s", not "51.234 s").
        const double seconds = limit_ms < 10000 ? limit_ms / 1000.0 : std::round(limit_ms / 1000.0);
        // The caller's text goes in last, so a percent marker inside it is not taken for a place
        // to fill.
        return QStringLiteral("The solver %1 was still running after %2 s%3 and was stopped. "
                              "The model may be degenerate, for instance with wires of zero length.")
            .arg(name())
            .arg(seconds)
            .arg(on);
    }
    if (outcome.cancelled)
        return QStringLiteral("The solver %1 was stopped before it finished%2.")
            .arg(name(), what.isEmpty() ? QString() : QStringLiteral(" ") + what);
    // Empty tells the caller that the run ended on its own, which is not yet success: exit code
    // and report remain to be judged.
    return {};
}

QString SolverService::ended_words(const SolverOutcome& outcome) const
{
    if (outcome.crashed)
        return QStringLiteral("The solver %1 crashed").arg(name());
    return QStringLiteral("The solver %1 ended (exit code %2)").arg(name()).arg(outcome.exit_code);
}

QString SolverService::said(const SolverOutcome& outcome, const QByteArray& report)
{
    const QString words = solver_words(outcome, report);
    return words.isEmpty() ? QString() : QStringLiteral(" It said: ") + words;
}

QString SolverService::not_found_sentence()
{
    return QStringLiteral("No NEC-2 solver was found: neither nec2++ nor nec2c is on the search path (PATH). "
                          "Install one of them, for instance the nec2c package.");
}

QString solver_status_line(const SolverSettings& settings)
{
    SolverService service(settings);
    if (!service.find())
        return QStringLiteral("No NEC-2 solver found: nec2++ or nec2c is needed on the search path");
    return QStringLiteral("Solver: %1 (%2)").arg(service.name(), service.program());
}
