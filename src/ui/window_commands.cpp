#include "ui/window_commands.h"

#include "model/basic_commands.h"

std::vector<ControlCommand> window_commands(const WindowSeams& seams)
{
    (void)seams; // for Open File and Save File, once they are built
    return {
        {"Command1", pre_calc_quad},
        {"Command4", run_once},
        {"Command7", {}},  // Optimize X
        {"Command2", {}},  // Opt F/B
        {"Command3", {}},  // Opt F/B (dir)
        {"Command5", {}},  // Opt Gain
        {"Command6", {}},  // FB Ref All
        {"Command8", {}},  // Gain Ref All
        {"Command9", {}},  // FB Dir All
        {"actionOpenFile", {}},
        {"actionSaveFile", {}},
    };
}
