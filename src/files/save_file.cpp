#include "files/save_file.h"

#include "files/model_file_choice.h"
#include "files/model_file_lines.h"
#include "files/replace_file.h"
#include "model/session.h"
#include "nec/text_file.h"

#include <QFileInfo>

std::optional<QString> save_file(Session& session, const ChooseFile& choose)
{
    const QString proposed = session.m.necfilename.isEmpty()
        ? QString::fromLatin1(kNewModelFile)
        : session.m.necfilename;
    const std::optional<QString> path =
        choose_model_file(session, choose, proposed, QString::fromLatin1(kSaveFilter));
    if (!path)
        return std::nullopt;

    const QByteArray bytes = crlf_lines(model_file_lines(session.m));
    if (!replace_file(session.path_in_workdir(QFileInfo(*path).fileName()), bytes))
        return std::nullopt;
    return model_file_caption(*path);
}
