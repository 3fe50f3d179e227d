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
    struct Forget {
        Session& session;
        ~Forget() { session.takeoff.reset(); }
    } forget{session};
    find_takeoff(session);
    command(session);
}

} // namespace

const std::vector<ModelCommand>& model_commands()
{
    static const std::vector<ModelCommand> commands = {
        {"Command1", "Pre-calc", "precalc", pre_calc_quad},
        {"Command4", "Run once", "run", at_takeoff<run_once>},
        {"Command7", "Optimize X", "optimize-x", at_takeoff<opt_x>},
        {"Command2", "Opt F/B", "opt-fb", at_takeoff<opt_fb>},
        {"Command3", "Opt F/B (dir)", "opt-fb-dir", at_takeoff<opt_fb_dir>},
        {"Command5", "Opt Gain", "opt-gain", at_takeoff<opt_gain>},
        {"Command6", "FB Ref All", "fb-ref-all", at_takeoff<fb_ref_all>},
        {"Command8", "Gain Ref All", "gain-ref-all", at_takeoff<gain_ref_all>},
        {"Command9", "FB Dir All", "fb-dir-all", at_takeoff<fb_dir_all>},
    };
    return commands;
}

const ModelCommand* find_model_command(QStringView name)
{
    for (const ModelCommand& command : model_commands())
        if (name == QLatin1String(command.name))
            return &command;
    return nullptr;
}
