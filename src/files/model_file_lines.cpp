#include "files/model_file_lines.h"

#include "base/number_forms.h"
#include "model/model_state.h"
#include "nec/quad_cards.h"

namespace {

constexpr char16_t kValuePattern[] = u"###.0000";
constexpr char16_t kRadiusPattern[] = u"##.00000";

} // namespace

QStringList model_file_lines(ModelState& m)
{
    const double l_up = m.h + m.l;
    const double l_down = m.h - m.l;
    const double lp_up = m.h + m.lp;
    const double lp_down = m.h - m.lp;

    m.l = pattern_rounded(m.l, kValuePattern);
    m.lp = pattern_rounded(m.lp, kValuePattern);
    m.s = pattern_rounded(m.s, kValuePattern);
    m.f = pattern_rounded(m.f, kValuePattern);
    m.h = pattern_rounded(m.h, kValuePattern);
    m.wire = pattern_rounded(m.wire, kRadiusPattern);

    QuadCardValues v;
    v.l = pattern_text(m.l, kValuePattern);
    v.lp = pattern_text(m.lp, kValuePattern);
    v.s = pattern_text(m.s, kValuePattern);
    v.f = pattern_text(m.f, kValuePattern);
    v.wire = pattern_text(m.wire, kRadiusPattern);
    // The negated half sides are plain deck text, as the deck writes them.
    v.minus_l = deck_text(-m.l);
    v.minus_lp = deck_text(-m.lp);
    v.l_up = pattern_text(l_up, kValuePattern);
    v.l_down = pattern_text(l_down, kValuePattern);
    v.lp_up = pattern_text(lp_up, kValuePattern);
    v.lp_down = pattern_text(lp_down, kValuePattern);
    return quad_cards(v);
}
