#include "cli/command_run.h"

#include "base/step_failure.h"
#include "cli/batch_commands.h"
#include "cli/model_setup.h"
#include "commands/command_table.h"
#include "design/band_view.h"
#include "design/installation_check.h"
#include "evaluation/scratch_lock.h"
#include "evaluation/takeoff_run.h"
#include "files/antenna_export.h"
#include "files/export_file.h"
#include "files/save_file.h"
#include "model/design_boxes.h"
#include "model/session_start.h"

namespace {

// Lets the folder's lock go however the command ends.
struct ScratchRelease {
    Session& session;
    ~ScratchRelease() { release_scratch_folder(session.folder); }
};

CommandResult result_of(const Session& session, const ModelCommand& command)
{
    CommandResult result;
    result.command = QString::fromLatin1(command.name);
    result.caption = QString::fromLatin1(command.caption);
    for (const BoxInfo& field : result_fields())
        result.texts << session.box(field.box);
    result.solver_runs = session.runs.evaluations;
    return result;
}

// Without --as-installed, --save or --export the command leaves the
// installation unused; a height that cannot hold the loops must still not
// pass unseen, as a negative one does not. The first problem, or nothing.
std::optional<Failure> unused_installation_problem(const Session& session, const CommandRequest& request)
{
    const bool unused = !session.installed.as_installed && request.save_path.isEmpty() && request.export_path.isEmpty();
    if (request.installation.arguments.isEmpty() || !unused)
        return std::nullopt;
    QuadDesign installed = design_from_boxes(session.boxes);
    installed.installation = session.installed.installation;
    const QList<InstallationProblem> problems = installation_problems(installed);
    if (problems.isEmpty())
        return std::nullopt;
    return Failure(problems.first().sentence);
}

// The model after the command, saved and exported as the request asks.
void keep_model(Session& session, const CommandRequest& request, std::optional<double> takeoff,
                const std::optional<Antenna>& opened)
{
    if (!request.save_path.isEmpty()) {
        save_file(session, given_path(request.save_path)); // says why it failed, if it does
        session.folder.path = request.workdir;
    }
    if (!request.export_path.isEmpty()) {
        // The model as installed; a command as installed gives it the elevation it read the gains at.
        QuadDesign exported = design_from_boxes(session.boxes);
        exported.installation = session.installed.installation;
        // An opened antenna of several bands or more loops is written whole, fed at its boxes' band.
        const Antenna whole = opened ? boxed_antenna(*opened, exported) : Antenna();
        write_exchange_file(request.export_path,
                            exported_whole(whole) ? antenna_export_cards(whole, first_viewable_band(whole), takeoff)
                                                  : model_export_cards(exported, takeoff));
    }
}

} // namespace

CommandOutcome run_command_request(const CommandRequest& request,
                                   const std::function<void(const QString&, int)>& progress)
{
    CommandOutcome outcome;
    const ModelCommand* command = find_batch_command(request.command);
    if (!command) {
        outcome.failure = Failure(QStringLiteral("There is no command %1.").arg(request.command));
        return outcome;
    }

    HeadlessSession host(request.workdir);
    Session& session = host.session;
    ScratchRelease release{session};
    std::optional<Antenna> opened;
    if (const std::optional<Failure> failure = step_failure([&] { opened = set_up_model(session, request); })) {
        outcome.failure = failure;
        return outcome;
    }
    outcome.failure = unused_installation_problem(session, request);
    if (outcome.failure) {
        outcome.bad_options = true;
        return outcome;
    }

    // The take-off angle is found at the command's start and forgotten at its end.
    const QString caption = QString::fromLatin1(command->caption);
    std::optional<double> takeoff;
    session.runs.on_evaluated = [&] {
        takeoff = session.installed.takeoff;
        if (progress)
            progress(with_takeoff(caption, session.installed), session.runs.evaluations);
    };
    if (progress)
        progress(caption, 0);
    const std::optional<Failure> failure = step_failure([&] { command->run(session); });
    session.runs.on_evaluated = nullptr;
    if (failure) {
        outcome.failure = failure->sentence.isEmpty() ? Failure(QStringLiteral("The command failed.")) : *failure;
        return outcome;
    }
    release_scratch_folder(session.folder);
    outcome.result = result_of(session, *command);
    outcome.result->gain_elevation = takeoff;
    outcome.notes = session.results.notes;
    outcome.failure = step_failure([&] { keep_model(session, request, takeoff, opened); });
    return outcome;
}
