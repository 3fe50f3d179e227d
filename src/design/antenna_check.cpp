/*
 * Gathers everything wrong with an antenna into one list, each entry holding the field it concerns
 * (with band and loop index where there is one) and a sentence for the user. antenna_problems runs
 * the steps in a fixed order: wire, bands one by one, touching loops, installation. Each step
 * appends to the same list and a failed one doesn't stop the next, so later steps must cope with
 * values an earlier one has already reported, such as a radius or half side that isn't finite.
 */
#include "design/antenna_check.h"

#include "base/number_forms.h"
#include "design/installation_check.h"

#include <cmath>

namespace {

// The finite test is needed beside the comparison: NaN fails "> 0" by itself, but infinity would
// pass it.
bool positive(double value)
{
    return std::isfinite(value) && value > 0;
}

QString capitalised(QString words)
{
    if (!words.isEmpty())
        words[0] = words[0].toUpper();
    return words;
}

// Names a band at the start of a sentence. With one band there is nothing to tell apart, so it is
// "The band"; otherwise index 1 at 14.175 MHz gives "Band 2 (14.175 MHz)".
QString band_words(const Antenna& antenna, int band)
{
    if (antenna.bands.size() < 2)
        return QStringLiteral("The band");
    return QStringLiteral("Band %1 (%2 MHz)").arg(band + 1).arg(general_text(antenna.bands[band].frequency));
}

void check_band(QList<Problem>& problems, const Antenna& antenna, int b, bool feet)
{
    const AntennaBand& band = antenna.bands[b];
    // The band is named here without its frequency, unlike in band_words, because the frequency is
    // the very number that is bad.
    if (!positive(band.frequency))
        problems.append({{Field::Frequency, b},
                         (antenna.bands.size() < 2 ? QStringLiteral("The band") : QStringLiteral("Band %1").arg(b + 1))
                             + QStringLiteral("'s frequency must be a finite number above 0 MHz.")});
    int driven = 0;
    for (const QuadLoop& loop : band.loops)
        driven += loop.role == LoopRole::Driven ? 1 : 0;
    // None and several are both refused, and the sentence gives the count found, 0 or 2 for
    // instance.
    if (driven != 1)
        problems.append(
            {{Field::Roles, b},
             band_words(antenna, b)
                 + QStringLiteral(" has %1 driven loops: a band needs exactly one, where it is fed.").arg(driven)});
    for (int l = 0; l < int(band.loops.size()); ++l) {
        const QuadLoop& loop = band.loops[l];
        const QString name = capitalised(loop_words(antenna, b, l));
        // A finite but bad half side, such as -1, is shown as a length in the user's unit; NaN or
        // infinity goes through general_text without a unit.
        if (!positive(loop.half_side))
            problems.append({{Field::HalfSide, b, l},
                             name
                                 + QStringLiteral("'s half side must be a finite number above 0 (it is %1).")
                                       .arg(std::isfinite(loop.half_side) ? sentence_length_text(loop.half_side, feet)
                                                                          : general_text(loop.half_side))});
        // Zero and negative positions are fine: a reflector usually sits behind the driven loop at
        // a negative one.
        if (!std::isfinite(loop.position))
            problems.append(
                {{Field::Position, b, l}, name + QStringLiteral("'s position on the boom must be a finite number.")});
    }
}

struct LoopAt {
    int band, loop;
};

// Flattens the antenna to index pairs, band by band and loop by loop. Callers rely on that order
// to name the earlier loop of a pair first and to settle ties. An empty antenna gives an empty
// list.
QList<LoopAt> every_loop(const Antenna& antenna)
{
    QList<LoopAt> loops;
    for (int b = 0; b < int(antenna.bands.size()); ++b)
        for (int l = 0; l < int(antenna.bands[b].loops.size()); ++l)
            loops.append({b, l});
    return loops;
}

// Compares each loop with those before it in the whole antenna, so loops of different bands are
// compared too. Nothing is assumed about the radius or sizes being valid, since loops_touch gives
// an answer for bad ones as well.
void check_touching(QList<Problem>& problems, const Antenna& antenna, bool feet)
{
    const QList<LoopAt> loops = every_loop(antenna);
    for (qsizetype j = 1; j < loops.size(); ++j) {
        const QuadLoop& b = antenna.bands[loops[j].band].loops[loops[j].loop];
        for (qsizetype i = 0; i < j; ++i) {
            const QuadLoop& a = antenna.bands[loops[i].band].loops[loops[i].loop];
            if (!loops_touch(a, b, antenna.radius))
                continue;
            problems.append({{Field::HalfSide, loops[j].band, loops[j].loop},
                             QStringLiteral("%1 and %2 touch: loops at one position need half sides more than two "
                                            "wire radii (%3) apart.")
                                 .arg(capitalised(loop_words(antenna, loops[i].band, loops[i].loop)),
                                      loop_words(antenna, loops[j].band, loops[j].loop),
                                      sentence_length_text(2 * antenna.radius, feet))});
            // One problem a loop, against the earliest loop it touches. Three identical loops A,
            // B, C give "A and B" and "A and C", but not "B and C" as well.
            break;
        }
    }
}

// Translates the installation's own field names to the antenna's. The switch has no default, so a
// compiler that warns about unhandled enum values can point out a new InstallationField here.
Field field_of(InstallationField field)
{
    switch (field) {
    case InstallationField::Permittivity: return Field::Permittivity;
    case InstallationField::Conductivity: return Field::Conductivity;
    case InstallationField::Height: return Field::Height;
    case InstallationField::WireConductivity: break;
    }
    return Field::WireConductivity;
}

void check_installation(QList<Problem>& problems, const Antenna& antenna, bool feet)
{
    const Installation& i = antenna.installation;
    QList<InstallationProblem> found = setting_problems(i);
    // The height counts only over a ground; in free space a negative or infinite one left in the
    // settings raises nothing.
    if (i.over_ground())
        found += height_problems(i.height);
    for (const InstallationProblem& problem : found)
        problems.append({{field_of(problem.field)}, problem.sentence});
    // A height that isn't finite or is negative has its own sentence by now, so a second one about
    // reaching the ground would only repeat it.
    if (!i.over_ground() || !std::isfinite(i.height) || i.height < 0)
        return;
    // The largest loop reaches lowest: the height rule for it alone.
    LoopAt largest{-1, -1};
    // Starting from 0 with a strict comparison passes over zero and negative half sides and keeps
    // the first of equally large loops. If no loop qualifies, largest.band stays -1 and the rule
    // is skipped below.
    double half = 0;
    for (const LoopAt& at : every_loop(antenna)) {
        const double h = antenna.bands[at.band].loops[at.loop].half_side;
        if (std::isfinite(h) && h > half) {
            half = h;
            largest = at;
        }
    }
    if (largest.band < 0 || !reaches_ground(i.height, half, antenna.radius))
        return;
    problems.append(
        {{Field::Height},
         QStringLiteral("At a height of %1 %2 (half side %3) would reach the ground: the boom must be "
                        "more than %4 up.")
             .arg(sentence_length_text(i.height, feet), loop_words(antenna, largest.band, largest.loop),
                  sentence_length_text(half, feet), sentence_length_text(ground_reach(half, antenna.radius), feet))});
}

} // namespace

bool loops_touch(const QuadLoop& a, const QuadLoop& b, double radius)
{
    // Positions are compared exactly, so loops even slightly apart along the boom don't count as
    // touching. A NaN position is unequal to everything and gives false.
    if (a.position != b.position)
        return false;
    const double apart = std::fabs(a.half_side - b.half_side);
    // With a radius of 0.001 m, half sides 0.0015 m apart touch and 0.003 m apart do not. The test
    // for 0 keeps identical loops touching even when the radius is 0, negative or NaN, where the
    // second comparison would be false.
    return apart == 0 || apart < 2 * radius;
}

QList<Problem> antenna_problems(const Antenna& antenna, bool feet)
{
    QList<Problem> problems;
    if (antenna.bands.isEmpty())
        problems.append({{Field::Antenna}, QStringLiteral("The antenna has no band: it needs at least one.")});
    if (!positive(antenna.radius))
        problems.append({{Field::Radius}, QStringLiteral("The wire radius must be a finite number above 0.")});
    for (int b = 0; b < int(antenna.bands.size()); ++b)
        check_band(problems, antenna, b, feet);
    check_touching(problems, antenna, feet);
    check_installation(problems, antenna, feet);
    return problems;
}
