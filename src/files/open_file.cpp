#include "files/open_file.h"

#include "files/load_file_lines.h"
#include "files/model_file_choice.h"
#include "files/parse_values.h"
#include "model/basic_commands.h"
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
    parse_values(session, read, *path);
    clear_results(session);
    take_model_file(session, *path);
    return model_file_caption(*path);
}
