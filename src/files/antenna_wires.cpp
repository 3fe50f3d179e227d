#include "files/antenna_wires.h"

#include "base/number_forms.h"
#include "nec/card_fields.h"

#include <array>
#include <cmath>

namespace {

// How far a wire's end may lie from where its loop puts it: the antenna
// file's numbers have at least 10 significant digits.
constexpr double kTolerance = 1e-6; // m

// A wire card's ends and radius: x1, y1, z1, x2, y2, z2, radius.
struct Wire {
    int line = 0;
    int tag = 0;
    std::array<double, 7> numbers{};
};

QString at_line(const QStringList& lines, int line)
{
    return QStringLiteral("its line %1 (%2)").arg(line).arg(lines[line - 1].trimmed());
}

// Every GW card's wire; a card without the numbers a wire needs is a problem.
QList<Wire> wires_of(const QStringList& lines, QString& problem)
{
    QList<Wire> wires;
    for (int i = 0; i < int(lines.size()) && problem.isEmpty(); ++i) {
        if (!lines[i].startsWith(QLatin1String("GW")))
            continue;
        const QStringList fields = card_fields(lines[i]);
        Wire wire{i + 1, int(field_number(fields, 0).value_or(0)), {}};
        for (int n = 0; n < 7 && problem.isEmpty(); ++n) {
            const std::optional<double> number = field_number(fields, n + 2);
            if (!number)
                problem = at_line(lines, i + 1) + QStringLiteral(" lacks a number its wire needs");
            wire.numbers[n] = number.value_or(0);
        }
        wires << wire;
    }
    return wires;
}

// Whether the loop's four wires are the square of half side a at x and
// height h, of the radius.
bool is_square(const QList<Wire>& wires, qsizetype first, double h, double radius)
{
    const double x = wires[first].numbers[0];
    const double a = wires[first].numbers[1];
    const std::array<std::array<double, 4>, 4> ends = {{
        {a, h + a, -a, h + a},  // top
        {a, h - a, -a, h - a},  // bottom
        {-a, h - a, -a, h + a}, // -y side
        {a, h - a, a, h + a},   // +y side
    }};
    for (int side = 0; side < 4; ++side) {
        const std::array<double, 7>& n = wires[first + side].numbers;
        const std::array<double, 7> wanted = {x, ends[side][0], ends[side][1], x, ends[side][2], ends[side][3], radius};
        for (int i = 0; i < 7; ++i)
            if (!(std::fabs(n[i] - wanted[i]) <= kTolerance))
                return false;
    }
    return true;
}

} // namespace

QString role_word(LoopRole role)
{
    switch (role) {
    case LoopRole::Reflector: return QStringLiteral("reflector");
    case LoopRole::Driven: return QStringLiteral("driven");
    case LoopRole::Director: break;
    }
    return QStringLiteral("director");
}

std::optional<LoopRole> role_of_word(const QString& word)
{
    for (const LoopRole role : {LoopRole::Reflector, LoopRole::Driven, LoopRole::Director})
        if (word == role_word(role))
            return role;
    return std::nullopt;
}

LoopWires loops_of_wires(const QStringList& lines, const QList<LoopMark>& marks)
{
    LoopWires result;
    const QList<Wire> wires = wires_of(lines, result.problem);
    if (!result.problem.isEmpty())
        return result;
    if (wires.size() != 4 * marks.size()) {
        result.problem = QStringLiteral("its %1 loop comment lines need %2 GW cards, four a loop, but it holds %3")
                             .arg(marks.size())
                             .arg(4 * marks.size())
                             .arg(wires.size());
        return result;
    }
    for (int k = 0; k < int(wires.size()); ++k) {
        if (wires[k].tag != k + 1) {
            result.problem = at_line(lines, wires[k].line)
                + QStringLiteral(" is a wire of tag %1 where the loops' wires need tag %2")
                      .arg(wires[k].tag)
                      .arg(k + 1);
            return result;
        }
    }
    // The middle of the first loop's top and bottom, to the 15 digits the
    // file's numbers carry: a height saved as 14.5 reads back as 14.5.
    result.height = number_from_text(general_text((wires[0].numbers[2] + wires[1].numbers[2]) / 2));
    result.radius = wires[0].numbers[6];
    for (qsizetype k = 0; k < marks.size(); ++k) {
        if (!is_square(wires, 4 * k, result.height, result.radius)) {
            result.problem = QStringLiteral("its wires of tags %1 to %2 are not the square loop across the boom that "
                                            "its line %3 describes, centred at the first loop's height with its "
                                            "radius")
                                 .arg(4 * k + 1)
                                 .arg(4 * k + 4)
                                 .arg(marks[k].line);
            return result;
        }
        result.loops << QuadLoop{marks[k].role, wires[4 * k].numbers[1], wires[4 * k].numbers[0]};
    }
    return result;
}
