/*
 * Loads an antenna file into the session in two stages: antenna_from_lines does the parsing and
 * refusing, and only then are the installation, the model's values and their boxes written, so a
 * refused file leaves the session as it was.
 */
#include "files/antenna_open.h"

#include "base/number_forms.h"
#include "design/band_view.h"
#include "files/antenna_file_read.h"
#include "model/session.h"

Antenna open_antenna(Session& session, const QStringList& lines, const QString& path)
{
    const Antenna antenna = antenna_from_lines(lines, path);
    // The dereference relies on antenna_from_lines having refused an antenna whose first viewable
    // band has no view.
    const QuadDesign shown = *band_view_design(antenna, first_viewable_band(antenna));
    const struct {
        double ModelState::*member;
        double value;
        const char16_t* pattern;
        Box box;
    } values[] = {
        {&ModelState::l, shown.driven, u"###.0000", Box::Text5},
        {&ModelState::lp, shown.second, u"###.0000", Box::Text6},
        {&ModelState::s, shown.spacing, u"###.0000", Box::Text7},
        {&ModelState::f, shown.frequency, u"###.000", Box::Text9},
        {&ModelState::wire, shown.radius, u"###.0000", Box::Text12},
    };
    // None of the two-element file's digits hold for this model.
    session.m.opened = OpenedValues();
    session.installed.installation = antenna.installation;
    for (const auto& v : values) {
        // Number and box text come from the same value, so the two agree.
        session.m.*v.member = v.value;
        session.set_box(v.box, exact_pattern_text(v.value, v.pattern));
    }
    return antenna;
}
