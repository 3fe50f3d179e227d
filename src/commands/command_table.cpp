#include "commands/command_table.h"

#include "commands/basic_commands.h"
#include "commands/optimising_commands.h"
#include "commands/reactance_tuning.h"

const std::vector<ModelCommand>& model_commands()
{
    static const std::vector<ModelCommand> commands = {
        {"Command1", "Pre-calc", "precalc", pre_calc_quad},
        {"Command4", "Run once", "run", run_once},
        {"Command7", "Optimize X", "optimize-x", opt_x},
        {"Command2", "Opt F/B", "opt-fb", opt_fb},
        {"Command3", "Opt F/B (dir)", "opt-fb-dir", opt_fb_dir},
        {"Command5", "Opt Gain", "opt-gain", opt_gain},
        {"Command6", "FB Ref All", "fb-ref-all", fb_ref_all},
        {"Command8", "Gain Ref All", "gain-ref-all", gain_ref_all},
        {"Command9", "FB Dir All", "fb-dir-all", fb_dir_all},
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
