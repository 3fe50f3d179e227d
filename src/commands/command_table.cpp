/*
 * Holds the one table that ties each model command's button, caption and command-line name to the
 * function that runs it. Entries that evaluate go through a wrapper, which clears old notes, finds
 * the take-off angle and then runs the command on the same session.
 */
#include "commands/command_table.h"

#include "commands/basic_commands.h"
#include "commands/optimising_commands.h"
#include "commands/reactance_tuning.h"
#include "evaluation/takeoff_run.h"
#include "model/session.h"

namespace {

// A command that evaluates: as installed, it first finds the take-off angle
// where its evaluations read the gains, and forgets it when it ends.
template <void (*command)(Session&)>
void at_takeoff(Session& session)
{
    // The reset sits in a destructor so that it also happens when find_takeoff() or the command
    // throws, as a stopped walk does; a later command then never meets a stale angle.
    struct Forget {
        Session& session;
        ~Forget() { session.installed.takeoff.reset(); }
    } forget{session};
    // Cleared first, because a search appends its notes to this list.
    session.results.notes.clear();
    find_takeoff(session);
    command(session);
}

} // namespace

const std::vector<ModelCommand>& model_commands()
{
    // Pre-calc stands without the wrapper since it runs no evaluation, so it also leaves the
    // earlier notes in place.
    static const std::vector<ModelCommand> commands = {
        {"Command1", "Pre-calc", "precalc", pre_calc_quad,
         "Starting half sides and spacing (metres) from the frequency"},
        {"Command4", "Run once", "run", at_takeoff<run_once>,
         "One solver run on the model as the boxes hold it; fills the results"},
        {"Command7", "Optimize X", "optimize-x", at_takeoff<opt_x>,
         "Tunes the driven loop's half side until the feed reactance is 0 ohms"},
        {"Command2", "Opt F/B", "opt-fb", at_takeoff<opt_fb>,
         "Sizes the second loop as a reflector for the best front-to-back ratio (dB)"},
        {"Command3", "Opt F/B (dir)", "opt-fb-dir", at_takeoff<opt_fb_dir>,
         "Sizes the second loop as a director for the best front-to-back ratio (dB)"},
        {"Command5", "Opt Gain", "opt-gain", at_takeoff<opt_gain>,
         "Sizes the second loop as a reflector for the best forward gain (dBi)"},
        {"Command6", "FB Ref All", "fb-ref-all", at_takeoff<fb_ref_all>,
         "Optimize X, then Opt F/B, then Optimize X again"},
        {"Command8", "Gain Ref All", "gain-ref-all", at_takeoff<gain_ref_all>,
         "Optimize X, then Opt Gain, then Optimize X again"},
        {"Command9", "FB Dir All", "fb-dir-all", at_takeoff<fb_dir_all>,
         "Optimize X, then Opt F/B (dir), then Optimize X again"},
    };
    return commands;
}

const ModelCommand* find_model_command(QStringView name)
{
    // The match is exact, case included. The pointer returned stays valid because the table is
    // static and const.
    for (const ModelCommand& command : model_commands())
        if (name == QLatin1String(command.name))
            return &command;
    return nullptr;
}
