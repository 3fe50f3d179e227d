#include "files/parse_values.h"

#include "base/command_error.h"
#include "base/number_forms.h"
#include "files/card_field.h"
#include "files/model_file_errors.h"
#include "model/session.h"
#include "nec/card_fields.h"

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
    double OpenedValues::*opened;
    int slot;
    int commas;
    const char16_t* pattern;
    Box box;
    const char* name;
};

// The height of a loop's corner, the field after four commas of a GW card;
// NaN when the line is no GW card or the field no finite number.
double corner_height(const ModelState& m, int slot)
{
    const QString line = m.file_lines.value(slot);
    const std::optional<QString> field = line.startsWith(QLatin1String("GW")) ? card_field(line, 4) : std::nullopt;
    const double value = field ? number_from_text(*field) : OpenedValues::kNone;
    return std::isfinite(value) ? value : OpenedValues::kNone;
}

// The design frequency of an FR card: its one frequency, or the middle of
// the frequencies it steps through (a sweep exported around the design
// frequency), added steps for type 0, multiplied for type 1.
double design_frequency(const QString& fr_card, double first)
{
    const QStringList fields = card_fields(fr_card);
    const double count = field_number(fields, 1).value_or(1);
    const std::optional<double> step = field_number(fields, 5);
    if (count <= 1 || !step)
        return first;
    const double half = (count - 1) / 2;
    const double middle =
        field_number(fields, 0).value_or(0) == 1 ? first * std::pow(*step, half) : first + half * *step;
    return std::isfinite(middle) ? number_from_text(general_text(middle)) : first;
}

} // namespace

void parse_values(Session& session, const ModelState& read, const QString& path)
{
    if (read.GW_ct == 0)
        throw CommandError(open_failure(path, QStringLiteral("it holds no GW card")));
    if (read.FR_line == 0)
        throw CommandError(open_failure(path, QStringLiteral("it holds no FR card, so it gives no frequency")));
    // The driven loop's cards come first, the second loop's after them.
    const int first_gw = read.GW_last - read.GW_ct + 1;
    const int second_loop_gw = round_half_even(read.GW_last - read.GW_ct / 2.0 + 1);

    const Value values[] = {
        {&ModelState::l, &OpenedValues::l, first_gw, 3, u"###.0000", Box::Text5, "the driven loop's half side"},
        {&ModelState::lp, &OpenedValues::lp, second_loop_gw, 3, u"###.0000", Box::Text6, "the second loop's half side"},
        {&ModelState::s, &OpenedValues::s, second_loop_gw, 2, u"###.0000", Box::Text7, "the spacing"},
        {&ModelState::f, &OpenedValues::f, read.FR_line, 4, u"###.000", Box::Text9, "the frequency"},
        {&ModelState::wire, &OpenedValues::wire, first_gw, 8, u"###.0000", Box::Text12, "the wire radius"},
    };
    OpenedValues opened;
    QStringList texts;
    for (const Value& v : values) {
        const std::optional<QString> field = card_field(read.file_lines.value(v.slot), v.commas);
        if (!field)
            throw CommandError(open_failure(
                path, QStringLiteral("its line %1 lacks the field of %2").arg(v.slot).arg(QLatin1String(v.name))));
        // A field such as 1e999 gives no number that a box or a deck could hold.
        double value = number_from_text(*field);
        if (v.member == &ModelState::f)
            value = design_frequency(read.file_lines.value(v.slot), value);
        if (!std::isfinite(value))
            throw CommandError(open_failure(path,
                                            QStringLiteral("%1 on its line %2 reads as %3, not a finite number")
                                                .arg(QLatin1String(v.name))
                                                .arg(v.slot)
                                                .arg(general_text(value))));
        texts << exact_pattern_text(value, v.pattern);
        opened.*v.opened = number_from_text(texts.constLast());
    }
    opened.l_up = corner_height(read, first_gw);
    opened.l_down = corner_height(read, first_gw + 1);
    opened.lp_up = corner_height(read, second_loop_gw);
    opened.lp_down = corner_height(read, second_loop_gw + 1);

    // Everything was taken: now into the session, the values in their order.
    ModelState& m = session.m;
    m.file_lines = read.file_lines;
    m.GW_ct = read.GW_ct;
    m.GW_last = read.GW_last;
    m.FR_line = read.FR_line;
    m.opened = opened;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const Value& v = values[i];
        m.*v.member = opened.*v.opened;
        session.set_box(v.box, texts[i]);
    }
}
