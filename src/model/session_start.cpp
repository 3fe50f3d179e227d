#include "model/session_start.h"

#include "model/box_handlers.h"

#include <QDir>

void start_session(Session& session)
{
    session.m.vv_res = kSearchResolution;
    // An empty workdir from HeadlessSession ends up here as well.
    if (session.folder.path.isEmpty())
        session.folder.path = QDir::currentPath();
    // The handler keeps a reference, so the session must stay at its address while the boxes can
    // report changes.
    session.boxes.on_changed = [&session](Box box) { on_box_changed(session, box); };
}

HeadlessSession::HeadlessSession(const QString& workdir)
{
    session.folder.path = workdir;
    start_session(session);
}
