#include "files/parse_values.h"

#include "base/number_forms.h"
#include "files/card_field.h"
#include "model/session.h"

#include <cmath>

namespace {

// Halves go to the even neighbour.
int round_half_even(double x)
{
    const double below = std::floor(x);
    const double rest = x - below;
    if (rest < 0.5)
        return int(below);
    if (rest > 0.5)
        return int(below) + 1;
    return std::fmod(below, 2.0) == 0 ? int(below) : int(below) + 1;
}

struct Value {
    double ModelState::*member;
    int slot;
    int commas;
    const char16_t* pattern;
    Box box;
};

} // namespace

bool parse_values(Session& session)
{
    ModelState& m = session.m;
    // The driven loop's cards come first, the second loop's after them.
    const int first_gw = m.GW_last - m.GW_ct + 1;
    const int second_loop_gw = round_half_even(m.GW_last - m.GW_ct / 2.0 + 1);

    const Value values[] = {
        {&ModelState::l, first_gw, 3, u"###.0000", Box::Text5},
        {&ModelState::lp, second_loop_gw, 3, u"###.0000", Box::Text6},
        {&ModelState::s, second_loop_gw, 2, u"###.0000", Box::Text7},
        {&ModelState::f, m.FR_line, 4, u"###.000", Box::Text9},
        {&ModelState::wire, first_gw, 8, u"###.0000", Box::Text12},
    };
    for (const Value& v : values) {
        const std::optional<QString> field = card_field(m.file_lines.value(v.slot), v.commas);
        // A field such as 1e999 gives no number that a box or a deck could hold.
        const double value = field ? number_from_text(*field) : 0.0;
        if (!field || !std::isfinite(value))
            return false;
        const QString text = pattern_text(value, v.pattern);
        m.*v.member = number_from_text(text);
        session.set_box(v.box, text);
    }
    return true;
}
