/*
 * Answers questions about an antenna made of bands of loops (its height, forward direction and
 * loop names) and converts it to and from the two-element design. The roles stored on the loops
 * decide the direction and the names, while the two-element design derives its second loop's role
 * from the sizes, so the conversion back has to check that both agree.
 */
#include "design/antenna.h"

#include "base/number_forms.h"

#include <algorithm>
#include <cmath>

int AntennaBand::driven() const
{
    for (qsizetype i = 0; i < loops.size(); ++i)
        if (loops[i].role == LoopRole::Driven)
            return int(i);
    return -1;
}

double Antenna::height() const
{
    // The empty case must return here, as front() below needs a band. In free space a first band
    // at 15 MHz gives 0.5 * (300 / 15) = 10 m.
    if (installation.over_ground() || bands.isEmpty())
        return installation.height;
    // As QuadDesign::height(): 0.5 * wavelength(), the same arithmetic.
    return 0.5 * (300 / bands.front().frequency);
}

int Antenna::loop_count() const
{
    int count = 0;
    for (const AntennaBand& band : bands)
        count += int(band.loops.size());
    return count;
}

double forward_phi(const AntennaBand& band)
{
    const int d = band.driven();
    if (d < 0)
        return 0;
    const double driven = band.loops[d].position;
    // The first loop that is not driven decides, and later ones are not looked at. With the driven
    // loop at 0, a reflector at +2 gives 180 and a director at +2 gives 0.
    for (const QuadLoop& loop : band.loops) {
        if (loop.role == LoopRole::Reflector)
            return loop.position >= driven ? 180 : 0;
        if (loop.role == LoopRole::Director)
            return loop.position >= driven ? 0 : 180;
    }
    return 0;
}

Antenna antenna_of(const QuadDesign& design)
{
    Antenna antenna;
    antenna.radius = design.radius;
    antenna.installation = design.installation;
    const LoopRole second = design.second_is_reflector() ? LoopRole::Reflector : LoopRole::Director;
    antenna.bands = {
        {design.frequency, {{LoopRole::Driven, design.driven, 0}, {second, design.second, design.spacing}}}};
    return antenna;
}

std::optional<QuadDesign> quad_design_of(const Antenna& antenna)
{
    if (antenna.bands.size() != 1 || antenna.bands.front().loops.size() != 2)
        return std::nullopt;
    const AntennaBand& band = antenna.bands.front();
    const int d = band.driven();
    // The max keeps the index in range when no loop is driven: d = -1 picks loop 1, and the next
    // test then rejects the antenna. That test also rejects two driven loops.
    const QuadLoop& other = band.loops[1 - std::max(d, 0)];
    if (d < 0 || other.role == LoopRole::Driven)
        return std::nullopt;
    const QuadDesign design(band.frequency, antenna.radius, band.loops[d].half_side, other.half_side,
                            std::fabs(other.position - band.loops[d].position), antenna.installation);
    // The design carries sizes but no role, so a loop marked reflector that reads as a director by
    // size would change its role in the conversion; such an antenna gives nothing.
    const LoopRole read_as = design.second_is_reflector() ? LoopRole::Reflector : LoopRole::Director;
    if (read_as != other.role)
        return std::nullopt;
    return design;
}

QString loop_name(const AntennaBand& band, int loop)
{
    switch (band.loops[loop].role) {
    case LoopRole::Reflector: return QStringLiteral("reflector");
    case LoopRole::Driven: return QStringLiteral("driven loop");
    case LoopRole::Director: break;
    }
    int directors = 0;
    int number = 0;
    // The loop runs to the end even after finding its director, since the total decides whether a
    // number is shown.
    for (qsizetype i = 0; i < band.loops.size(); ++i) {
        if (band.loops[i].role != LoopRole::Director)
            continue;
        ++directors;
        if (i == loop)
            number = directors;
    }
    return directors > 1 ? QStringLiteral("director %1").arg(number) : QStringLiteral("director");
}

QString loop_words(const Antenna& antenna, int band, int loop)
{
    const QString name = QStringLiteral("the ") + loop_name(antenna.bands[band], loop);
    if (antenna.bands.size() < 2)
        return name;
    return name + QStringLiteral(" of the %1 MHz band").arg(general_text(antenna.bands[band].frequency));
}
