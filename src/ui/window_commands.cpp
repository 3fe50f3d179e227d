#include "ui/window_commands.h"

#include "files/open_file.h"
#include "files/save_file.h"
#include "model/basic_commands.h"
#include "optimize/optimising_commands.h"
#include "optimize/reactance_tuning.h"

std::vector<ControlCommand> window_commands(const WindowSeams& seams)
{
    // Open and Save end quietly when cancelled or when the file cannot be used;
    // the caption changes only when they went through.
    auto open_model = [&seams](Session& s) {
        if (const std::optional<QString> caption = open_file(s, seams.choose_open_file))
            seams.set_caption(*caption);
    };
    auto save_model = [&seams](Session& s) {
        if (const std::optional<QString> caption = save_file(s, seams.choose_save_file))
            seams.set_caption(*caption);
    };
    return {
        {"Command1", pre_calc_quad},
        {"Command4", run_once},
        {"Command7", opt_x},
        {"Command2", opt_fb},
        {"Command3", opt_fb_dir},
        {"Command5", opt_gain},
        {"Command6", fb_ref_all},
        {"Command8", gain_ref_all},
        {"Command9", fb_dir_all},
        {"actionOpenFile", open_model},
        {"actionSaveFile", save_model},
    };
}
