#include "files/open_file.h"

#include "files/installation_file.h"
#include "files/load_file_lines.h"
#include "files/model_file_choice.h"
#include "files/parse_values.h"
#include "model/result_boxes.h"
#include "model/session.h"

std::optional<QString> open_file(Session& session, const ChooseFile& choose)
{
    const std::optional<QString> path =
        choose_model_file(session, choose, session.m.necfilename, QString::fromLatin1(kOpenFilter));
    if (!path)
        return std::nullopt;

    // Read into a copy: the session takes the file only once all of it is good.
    ModelState read = session.m;
    load_file_lines(*path, read);
    // Read again only once the bounded reader found a plain file of model size.
    const Installation installation = installation_in_file(*path);
    parse_values(session, read, *path);
    session.installed.installation = installation;
    session.m.opened.h = installation.over_ground() ? installation.height : OpenedValues::kNone;
    clear_results(session);
    take_model_file(session, *path);
    return model_file_caption(*path);
}
