#include "commands/command_table.h"

#include "commands/basic_commands.h"
#include "commands/optimising_commands.h"
#include "commands/reactance_tuning.h"

const std::vector<ModelCommand>& model_commands()
{
    static const std::vector<ModelCommand> commands = {
        {"Command1", "Pre-calc", "precalc", pre_calc_quad,
         "Starting half sides and spacing (metres) from the frequency"},
        {"Command4", "Run once", "run", run_once,
         "One solver run on the model as the boxes hold it; fills the results"},
        {"Command7", "Optimize X", "optimize-x", opt_x,
         "Tunes the driven loop's half side until the feed reactance is 0 ohms"},
        {"Command2", "Opt F/B", "opt-fb", opt_fb,
         "Sizes the second loop as a reflector for the best front-to-back ratio (dB)"},
        {"Command3", "Opt F/B (dir)", "opt-fb-dir", opt_fb_dir,
         "Sizes the second loop as a director for the best front-to-back ratio (dB)"},
        {"Command5", "Opt Gain", "opt-gain", opt_gain,
         "Sizes the second loop as a reflector for the best forward gain (dBi)"},
        {"Command6", "FB Ref All", "fb-ref-all", fb_ref_all, "Optimize X, then Opt F/B, then Optimize X again"},
        {"Command8", "Gain Ref All", "gain-ref-all", gain_ref_all, "Optimize X, then Opt Gain, then Optimize X again"},
        {"Command9", "FB Dir All", "fb-dir-all", fb_dir_all, "Optimize X, then Opt F/B (dir), then Optimize X again"},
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
