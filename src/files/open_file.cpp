#include "files/open_file.h"

#include "files/installation_file.h"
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

    const QString file = session.path_in_workdir(QFileInfo(*path).fileName());
    if (!load_file_lines(file, session.m))
        return std::nullopt;
    const std::optional<Installation> installation = installation_in_file(file);
    if (!installation || !parse_values(session))
        return std::nullopt;
    session.installation = *installation;
    clear_results(session);
    return model_file_caption(*path);
}
