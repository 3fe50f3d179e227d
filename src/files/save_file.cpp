#include "files/save_file.h"

#include "base/command_error.h"
#include "base/number_forms.h"
#include "base/replace_file.h"
#include "base/text_file.h"
#include "evaluation/deck_values.h"
#include "files/antenna_file.h"
#include "files/model_file_choice.h"
#include "files/model_file_errors.h"
#include "files/model_file_lines.h"
#include "model/session.h"
#include "nec/deck_builder.h"
#include "nec/installation_cards.h"
#include "nec/quad_cards.h"

#include <cmath>

namespace {

// The model as it will be written. A height or radius that no evaluation has
// set yet (Save straight after start-up) is set the way the deck writer
// sets it, so that the saved model runs in a solver.
ModelState model_to_save(const Session& session)
{
    ModelState m = session.m;
    if (m.h == 0 && m.f != 0)
        m.h = 0.5 * (300 / m.f);
    if (session.installed.installation.over_ground())
        m.h = session.installed.installation.height; // the file carries the height as the loops' centres
    if (m.wire == 0)
        m.wire = number_from_text(session.box(Box::Text12));
    return m;
}

// Whether the loops stand where the opened file had them: over a ground at
// the height it gave, or in free space when it gave none.
bool at_opened_height(const Installation& installation, double opened_height)
{
    return installation.over_ground() ? installation.height == opened_height : std::isnan(opened_height);
}

} // namespace

std::optional<QString> save_file(Session& session, const ChooseFile& choose, const std::optional<Antenna>& whole)
{
    if (whole && needs_antenna_file(*whole))
        return save_antenna_file(session, choose, *whole);
    // Checked before the dialog: a model that cannot be written needs no file chosen.
    ModelState saved = model_to_save(session);
    require_finite_deck_values(saved);
    if (!session.installed.installation.plain()) {
        QuadDesign design = design_of(saved);
        design.installation = session.installed.installation;
        require_buildable(design);
    }

    const QString proposed =
        session.m.necfilename.isEmpty() ? QString::fromLatin1(kNewModelFile) : session.m.necfilename;
    const std::optional<QString> path = choose_model_file(session, choose, proposed, QString::fromLatin1(kSaveFilter));
    if (!path)
        return std::nullopt;

    // The opened file's corner heights hold only while its loops stand where they stood.
    if (!at_opened_height(session.installed.installation, saved.opened.h))
        saved.opened.forget_corners();
    QStringList lines = model_file_lines(saved);
    place_installation(lines, session.installed.installation);
    // Along the horizon a ground leaves next to nothing (other solvers print
    // -999 dB there): over a ground the file asks for the vertical plane
    // through the boom above it instead, as an export does.
    if (session.installed.installation.over_ground()) {
        const qsizetype rp = lines.indexOf(QString::fromLatin1(kBoomPatternCard));
        if (rp >= 0)
            lines[rp] = pattern_card(upper_vertical_plane_cut());
    }
    const QByteArray bytes = crlf_lines(lines);
    if (const std::optional<Failure> failure = write_user_file(*path, bytes))
        throw CommandError(save_failure(*path, failure->cause));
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
