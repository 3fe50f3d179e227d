#include "cli/model_setup.h"

#include "base/command_error.h"
#include "commands/basic_commands.h"
#include "files/antenna_export.h"
#include "files/open_file.h"
#include "model/box_handlers.h"
#include "model/design_boxes.h"
#include "model/session.h"

#include <QDir>
#include <QFileInfo>

namespace {

void set_given(Session& session, Box box, const std::optional<QString>& text)
{
    if (text)
        session.set_box(box, *text);
}

} // namespace

ChooseFile given_path(const QString& path)
{
    return [path](const FileDialogRequest&) { return path; };
}

std::optional<Antenna> set_up_model(Session& session, const CommandRequest& request)
{
    if (!QFileInfo(request.workdir).isDir())
        throw CommandError(
            QStringLiteral("The working folder %1 does not exist.").arg(QDir::toNativeSeparators(request.workdir)));
    std::optional<Antenna> opened;
    if (!request.open_path.isEmpty()) {
        // Says why it failed, if it does.
        opened = open_model_file(session, given_path(request.open_path)).value_or(OpenedFile()).antenna;
        session.folder.path = request.workdir;
    }
    // Over the file's installation (free space when it has none).
    request.installation.apply_to(session.installed.installation);
    session.installed.as_installed = request.installation.as_installed;
    set_given(session, Box::Text9, request.model.frequency);
    set_given(session, Box::Text12, request.model.radius);
    if (request.precalc)
        pre_calc_quad(session);
    set_given(session, Box::Text5, request.model.driven);
    set_given(session, Box::Text6, request.model.second);
    set_given(session, Box::Text7, request.model.spacing);
    // The window shows "Spacing WL" from the start; a box the options left
    // unchanged ran no handler, so the frequency box's runs once here.
    frequency_changed(session);
    if (!opened)
        return std::nullopt;
    QuadDesign boxed = design_from_boxes(session.boxes);
    boxed.installation = session.installed.installation;
    return boxed_antenna(*opened, boxed);
}
