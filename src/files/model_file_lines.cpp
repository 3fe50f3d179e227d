#include "files/model_file_lines.h"

#include "base/number_forms.h"
#include "model/model_state.h"
#include "nec/quad_cards.h"

#include <cmath>

namespace {

constexpr char16_t kValuePattern[] = u"###.0000";
constexpr char16_t kRadiusPattern[] = u"##.00000";

// A value as written: by its pattern, or with all its digits while the model
// still holds what Open read for it.
QString value_text(double value, double opened, const char16_t* pattern)
{
    return value == opened ? exact_pattern_text(value, pattern) : pattern_text(value, pattern);
}

// A corner's height as written: the opened file's, while its loop and the
// frequency are the file's; else the sum from the values as they stand.
QString corner_text(bool as_opened, double opened, double sum)
{
    return as_opened && std::isfinite(opened) ? exact_pattern_text(opened, kValuePattern)
                                              : pattern_text(sum, kValuePattern);
}

} // namespace

QStringList model_file_lines(ModelState& m)
{
    const OpenedValues& o = m.opened;
    const bool driven_as_opened = m.l == o.l && m.f == o.f;
    const bool second_as_opened = m.lp == o.lp && m.f == o.f;

    QuadCardValues v;
    v.l_up = corner_text(driven_as_opened, o.l_up, m.h + m.l);
    v.l_down = corner_text(driven_as_opened, o.l_down, m.h - m.l);
    v.lp_up = corner_text(second_as_opened, o.lp_up, m.h + m.lp);
    v.lp_down = corner_text(second_as_opened, o.lp_down, m.h - m.lp);
    v.l = value_text(m.l, o.l, kValuePattern);
    v.lp = value_text(m.lp, o.lp, kValuePattern);
    v.s = value_text(m.s, o.s, kValuePattern);
    v.f = value_text(m.f, o.f, kValuePattern);
    v.wire = value_text(m.wire, o.wire, kRadiusPattern);

    m.l = number_from_text(v.l);
    m.lp = number_from_text(v.lp);
    m.s = number_from_text(v.s);
    m.f = number_from_text(v.f);
    m.h = pattern_rounded(m.h, kValuePattern);
    m.wire = number_from_text(v.wire);
    // The negated half sides are plain deck text, as the deck writes them.
    v.minus_l = deck_text(-m.l);
    v.minus_lp = deck_text(-m.lp);
    return quad_cards(v);
}
