#include "files/open_file.h"

#include "files/load_file_lines.h"
#include "files/model_file_choice.h"
#include "files/parse_values.h"
#include "model/result_boxes.h"
#include "model/session.h"

#include <QFileInfo>

std::optional<QString> open_file(Session& session, const ChooseFile& choose)
{
    const std::optional<QString> path =
        choose_model_file(session, choose, session.m.necfilename, QString::fromLatin1(kOpenFilter));
    if (!path)
        return std::nullopt;

    if (!load_file_lines(session.path_in_workdir(QFileInfo(*path).fileName()), session.m))
        return std::nullopt;
    if (!parse_values(session))
        return std::nullopt;
    clear_results(session);
    return model_file_caption(*path);
}
