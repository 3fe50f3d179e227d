#include "files/open_file.h"

#include "files/antenna_file_read.h"
#include "files/antenna_open.h"
#include "files/installation_file.h"
#include "files/load_file_lines.h"
#include "files/model_file_choice.h"
#include "files/parse_values.h"
#include "model/design_boxes.h"
#include "model/result_boxes.h"
#include "model/session.h"

namespace {

// The two-element model file: the boxes take its five values.
void open_two_loops(Session& session, const QString& path)
{
    // Read into a copy: the session takes the file only once all of it is good.
    ModelState read = session.m;
    load_file_lines(path, read);
    // Read again only once the bounded reader found a plain file of model size.
    const Installation installation = installation_in_file(path);
    parse_values(session, read, path);
    session.installed.installation = installation;
    session.m.opened.h = installation.over_ground() ? installation.height : OpenedValues::kNone;
}

} // namespace

std::optional<OpenedFile> open_model_file(Session& session, const ChooseFile& choose)
{
    const std::optional<QString> path =
        choose_model_file(session, choose, session.m.necfilename, QString::fromLatin1(kOpenFilter));
    if (!path)
        return std::nullopt;

    OpenedFile opened;
    if (const std::optional<QStringList> lines = antenna_file_lines_in(*path)) {
        opened.antenna = open_antenna(session, *lines, *path);
    } else {
        open_two_loops(session, *path);
        QuadDesign design = design_from_boxes(session.boxes);
        design.installation = session.installed.installation;
        opened.antenna = antenna_of(design);
    }
    clear_results(session);
    take_model_file(session, *path);
    opened.caption = model_file_caption(*path);
    return opened;
}

std::optional<QString> open_file(Session& session, const ChooseFile& choose)
{
    const std::optional<OpenedFile> opened = open_model_file(session, choose);
    if (!opened)
        return std::nullopt;
    return opened->caption;
}
