#include "files/save_file.h"

#include "base/number_forms.h"
#include "base/text_file.h"
#include "evaluation/deck_values.h"
#include "files/model_file_choice.h"
#include "files/model_file_lines.h"
#include "files/replace_file.h"
#include "model/session.h"
#include "nec/installation_cards.h"

#include <QFileInfo>

namespace {

// The model as it will be written. A height or radius that no evaluation has
// set yet (Save straight after start-up) is set the way the deck writer
// sets it, so that the saved model runs in a solver.
ModelState model_to_save(const Session& session)
{
    ModelState m = session.m;
    if (m.h == 0 && m.f != 0)
        m.h = 0.5 * (300 / m.f);
    if (session.installation.over_ground())
        m.h = session.installation.height; // the file carries the height as the loops' centres
    if (m.wire == 0)
        m.wire = number_from_text(session.box(Box::Text12));
    return m;
}

} // namespace

std::optional<QString> save_file(Session& session, const ChooseFile& choose)
{
    // Checked before the dialog: a model that cannot be written needs no file chosen.
    const ModelState ready = model_to_save(session);
    require_finite_deck_values(ready);
    if (!session.installation.plain()) {
        QuadDesign design = design_of(ready);
        design.installation = session.installation;
        require_buildable(design);
    }

    const QString proposed =
        session.m.necfilename.isEmpty() ? QString::fromLatin1(kNewModelFile) : session.m.necfilename;
    const std::optional<QString> path = choose_model_file(session, choose, proposed, QString::fromLatin1(kSaveFilter));
    if (!path)
        return std::nullopt;

    session.m.h = ready.h;
    session.m.wire = ready.wire;
    QStringList lines = model_file_lines(session.m);
    place_installation(lines, session.installation);
    const QByteArray bytes = crlf_lines(lines);
    if (!replace_file(session.path_in_workdir(QFileInfo(*path).fileName()), bytes))
        return std::nullopt;
    return model_file_caption(*path);
}
