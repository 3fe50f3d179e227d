/*
 * Lists the dimensions of an antenna, applies an error to one of them and names them for files and
 * for sentences. A Dimension holds only indices, so it must be used with an antenna that has those
 * bands and loops. changed() returns a new antenna, and several errors are combined by passing
 * each result to the next call.
 */
#include "tolerance/dimensions.h"

#include "base/number_forms.h"

namespace {

// "reflector", "driven", "director", "director2": a loop's role as a key,
// directors counted when the band has several.
QString role_key(const AntennaBand& band, int loop)
{
    switch (band.loops[loop].role) {
    case LoopRole::Reflector: return QStringLiteral("reflector");
    case LoopRole::Driven: return QStringLiteral("driven");
    case LoopRole::Director: break;
    }
    // One pass both counts the directors and finds this one's number. For reflector, driven,
    // director, director, loop 3 gives "director2". A lone director has no number, so adding a
    // second changes the first one's key to "director1".
    int directors = 0;
    int number = 0;
    for (int i = 0; i < band.loops.size(); ++i)
        if (band.loops[i].role == LoopRole::Director) {
            ++directors;
            if (i == loop)
                number = directors;
        }
    return directors > 1 ? QStringLiteral("director%1").arg(number) : QStringLiteral("director");
}

} // namespace

QList<Dimension> dimensions_of(const Antenna& antenna)
{
    QList<Dimension> dimensions;
    // The kind is the outer loop, so two bands of two loops give 4 sides, 4 positions and the
    // radius. Random builds pair their errors with dimensions by index, so a new order would give
    // the same seed's errors to other dimensions.
    for (DimensionKind kind : {DimensionKind::Side, DimensionKind::Position})
        for (int b = 0; b < antenna.bands.size(); ++b)
            for (int l = 0; l < antenna.bands[b].loops.size(); ++l)
                dimensions.append({kind, b, l});
    dimensions.append({DimensionKind::Radius, 0, 0});
    return dimensions;
}

Antenna changed(const Antenna& antenna, const Dimension& dimension, double amount)
{
    Antenna result = antenna;
    switch (dimension.kind) {
    // Side and position changes add up, but radius changes multiply: two of 0.1 make the radius
    // 1.21 times as large. For a side, 0.01 moves half_side by 0.005.
    case DimensionKind::Side: result.bands[dimension.band].loops[dimension.loop].half_side += amount / 2; break;
    case DimensionKind::Position: result.bands[dimension.band].loops[dimension.loop].position += amount; break;
    case DimensionKind::Radius: result.radius *= 1 + amount; break;
    }
    return result;
}

QString dimension_key(const Antenna& antenna, const Dimension& dimension)
{
    // The radius belongs to the whole antenna and its band and loop are mere fillers, so it
    // returns before they are used and gets no frequency.
    if (dimension.kind == DimensionKind::Radius)
        return QStringLiteral("radius");
    const AntennaBand& band = antenna.bands[dimension.band];
    QString key = (dimension.kind == DimensionKind::Side ? QStringLiteral("side:") : QStringLiteral("position:"))
        + role_key(band, dimension.loop);
    // Loops of the same role in different bands would otherwise share a key.
    if (antenna.bands.size() > 1)
        key += u':' + general_text(band.frequency);
    return key;
}

QString dimension_words(const Antenna& antenna, const Dimension& dimension)
{
    if (dimension.kind == DimensionKind::Radius)
        return QStringLiteral("the wire's radius");
    const QString loop = loop_words(antenna, dimension.band, dimension.loop);
    const bool side = dimension.kind == DimensionKind::Side;
    // "the reflector's side", but "the side of the reflector of the 21.225 MHz band".
    if (antenna.bands.size() > 1)
        return (side ? QStringLiteral("the side of %1") : QStringLiteral("the place on the boom of %1")).arg(loop);
    return (side ? QStringLiteral("%1's side") : QStringLiteral("%1's place on the boom")).arg(loop);
}
