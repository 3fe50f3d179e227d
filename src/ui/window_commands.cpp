/*
 * Builds the table that ties the main window's controls to their commands: the model commands
 * first, in their own order, then Open, Save and Export. The lambdas for those three keep a
 * reference to the seams and look at the optional members only when they run, so one set after the
 * table was built still counts.
 */
#include "ui/window_commands.h"

#include "commands/command_table.h"
#include "files/export_file.h"
#include "files/open_file.h"
#include "files/save_file.h"
#include "model/design_boxes.h"
#include "model/session.h"

std::vector<ControlCommand> window_commands(const WindowSeams& seams)
{
    // Open and Save end quietly when cancelled or when the file cannot be used;
    // the caption changes only when they went through.
    auto open_model = [&seams](Session& s) {
        if (const std::optional<OpenedFile> opened = open_model_file(s, seams.choose_open_file)) {
            if (seams.take_opened_antenna)
                seams.take_opened_antenna(opened->antenna);
            seams.set_caption(opened->caption);
        }
    };
    auto save_model = [&seams](Session& s) {
        const std::optional<Antenna> whole =
            seams.whole_antenna ? std::optional<Antenna>(seams.whole_antenna()) : std::nullopt;
        if (const std::optional<QString> caption = save_file(s, seams.choose_save_file, whole))
            seams.set_caption(*caption);
    };
    std::vector<ControlCommand> commands;
    for (const ModelCommand& command : model_commands())
        commands.push_back({command.control, command.run});
    commands.push_back({"actionOpenFile", open_model});
    commands.push_back({"actionSaveFile", save_model});
    auto export_for_others = [&seams](Session& s) {
        // The boxes are read at the moment of export, and the sweep is asked for by the frequency
        // they hold then.
        const double frequency = design_from_boxes(s.boxes).frequency;
        const std::optional<Antenna> whole =
            seams.whole_antenna ? std::optional<Antenna>(seams.whole_antenna()) : std::nullopt;
        // Where a seam is not set, the export goes on with no sweep, no whole antenna or band 0.
        export_model(s, seams.choose_export_file, seams.analysed_sweep ? seams.analysed_sweep(frequency) : std::nullopt,
                     whole, seams.shown_band ? seams.shown_band() : 0);
    };
    commands.push_back({"actionExport", export_for_others});
    return commands;
}
