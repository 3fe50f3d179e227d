#include "cli/model_setup.h"

#include "base/command_error.h"
#include "cli/model_file_failure.h"
#include "commands/basic_commands.h"
#include "files/open_file.h"
#include "model/box_handlers.h"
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

void set_up_model(Session& session, const CommandRequest& request)
{
    if (!QFileInfo(request.workdir).isDir())
        throw CommandError(
            QStringLiteral("The working folder %1 does not exist.").arg(QDir::toNativeSeparators(request.workdir)));
    if (!request.open_path.isEmpty()) {
        const bool opened = open_file(session, given_path(request.open_path)).has_value();
        session.workdir = request.workdir;
        if (!opened)
            throw CommandError(open_failure(request.open_path));
    }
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
}
