#include "files/model_file_choice.h"

#include "model/session.h"

#include <QDir>
#include <QFileInfo>

std::optional<QString> choose_model_file(const Session& session, const ChooseFile& choose, const QString& proposed_name,
                                         const QString& filter)
{
    // The dialog's initial folder always equals the working directory: only
    // the file commands move either, and they move both to the same place.
    FileDialogRequest request;
    request.proposed_name = proposed_name;
    request.filter = filter;
    request.initial_folder = QDir::cleanPath(session.folder.path_of(QStringLiteral(".")));

    const QString chosen = choose ? choose(request) : QString();
    if (chosen.isEmpty())
        return std::nullopt;
    // A name without a folder is taken in the folder the dialog started in.
    return QDir::cleanPath(QDir(request.initial_folder).absoluteFilePath(chosen));
}

void take_model_file(Session& session, const QString& path)
{
    session.folder.path = QFileInfo(path).absolutePath();
    session.m.necfilename = path;
}

QString model_file_caption(const QString& path)
{
    return QStringLiteral("Brennick - ") + QFileInfo(path).fileName();
}
