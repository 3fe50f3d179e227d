#include "files/save_file.h"

#include "files/model_file_choice.h"
#include "files/model_file_errors.h"
#include "files/model_file_lines.h"
#include "files/replace_file.h"
#include "model/command_error.h"
#include "model/number_forms.h"
#include "model/session.h"
#include "nec/deck_values.h"
#include "nec/text_file.h"

namespace {

// The model as it will be written. A height or radius that no evaluation has
// set yet (Save straight after start-up) is set the way the deck writer
// sets it, so that the saved model runs in a solver.
ModelState model_to_save(const Session& session)
{
    ModelState m = session.m;
    if (m.h == 0 && m.f != 0)
        m.h = 0.5 * (300 / m.f);
    if (m.wire == 0)
        m.wire = number_from_text(session.box(Box::Text12));
    return m;
}

} // namespace

std::optional<QString> save_file(Session& session, const ChooseFile& choose)
{
    // Checked before the dialog: a model that cannot be written needs no file chosen.
    ModelState saved = model_to_save(session);
    require_finite_deck_values(saved);

    const QString proposed =
        session.m.necfilename.isEmpty() ? QString::fromLatin1(kNewModelFile) : session.m.necfilename;
    const std::optional<QString> path = choose_model_file(session, choose, proposed, QString::fromLatin1(kSaveFilter));
    if (!path)
        return std::nullopt;

    const QByteArray bytes = crlf_lines(model_file_lines(saved));
    QString why;
    if (!replace_file(*path, bytes, &why))
        throw CommandError(save_failure(*path, why));
    // Saved: the model keeps the values as written.
    ModelState& m = session.m;
    m.l = saved.l;
    m.lp = saved.lp;
    m.s = saved.s;
    m.f = saved.f;
    m.h = saved.h;
    m.wire = saved.wire;
    take_model_file(session, *path);
    return model_file_caption(*path);
}
