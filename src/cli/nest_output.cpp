/*
 * Turns a finished NestResult into the two forms the command line prints, indented JSON and plain
 * text. Both entry points walk design.bands by index and use the same index into the result's
 * parallel lists (input.bands, figures, before_figures, references), so those lists have to keep
 * the order of the bands. The small helpers each build one piece, such as a feed, a set of figures
 * or a resonance. The words for loop roles, spreaders and unused feeds come from shared functions,
 * so both forms name them alike.
 */
#include "cli/nest_output.h"

#include "base/counted.h"
#include "base/number_forms.h"
#include "cli/nest_options.h"
#include "cli/result_fields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString role_word(LoopRole role)
{
    // Director leaves the switch and shares the final return, so the function gives a word on
    // every path. Without a default label, compilers that check enum switches can point out a role
    // added later.
    switch (role) {
    case LoopRole::Reflector: return QStringLiteral("reflector");
    case LoopRole::Driven: return QStringLiteral("driven");
    case LoopRole::Director: break;
    }
    return QStringLiteral("director");
}

// The "zq" key exists only for the quarter-wave kind, so a reader of the JSON has to look at
// "kind" first.
QJsonObject feed_object(const FeedChoice& feed)
{
    if (feed.feed == BandFeed::Direct)
        return {{"kind", "direct"}};
    return {{"kind", "qw"}, {"zq", json_number(feed.zq)}};
}

QString feed_text(const FeedChoice& feed)
{
    return feed.feed == BandFeed::Direct ? QStringLiteral("direct on 50 Ω")
                                         : QStringLiteral("quarter-wave section of %1 Ω").arg(general_text(feed.zq));
}

QJsonObject figures_object(const NestBandFigures& f)
{
    QJsonObject object{{"feed", feed_object(f.feed)}};
    // Figures that were not computed leave their keys out altogether, and the object holds the
    // feed alone. A missing "lowest_fb" therefore means "not computed", while a null one means the
    // value was not finite.
    if (!f.figures.computed)
        return object;
    QJsonArray points;
    for (const BandPoint& p : f.figures.points)
        points.append(QJsonObject{{"frequency", json_number(p.frequency)},
                                  {"resistance", json_number(p.z.real())},
                                  {"reactance", json_number(p.z.imag())},
                                  {"swr", json_number(p.swr)},
                                  {"forward_gain", json_number(p.forward_gain)},
                                  {"front_to_back", json_number(p.front_to_back)}});
    object.insert(QStringLiteral("lowest_fb"), json_number(f.figures.lowest_fb));
    object.insert(QStringLiteral("lowest_gain"), json_number(f.figures.lowest_gain));
    object.insert(QStringLiteral("highest_swr"), json_number(f.figures.highest_swr));
    // The comparison is exact: a violation of 0.001 already gives false.
    object.insert(QStringLiteral("meets_limits"), f.score.violation == 0);
    object.insert(QStringLiteral("points"), points);
    return object;
}

QJsonObject band_object(const NestResult& r, int b)
{
    const AntennaBand& band = r.design.bands[b];
    QJsonArray loops;
    for (const QuadLoop& loop : band.loops)
        loops.append(QJsonObject{{"role", role_word(loop.role)},
                                 {"half_side", json_number(loop.half_side)},
                                 {"position", json_number(loop.position)}});
    // The designed figures become the base of the band's object, so they lie beside "frequency"
    // and "loops", while the earlier ones are nested under "before". A key added here must differ
    // from those of figures_object, because insert() replaces an existing value.
    QJsonObject object = figures_object(r.figures[b]);
    object.insert(QStringLiteral("frequency"), json_number(band.frequency));
    object.insert(QStringLiteral("low"), json_number(r.input.bands[b].input.low));
    object.insert(QStringLiteral("high"), json_number(r.input.bands[b].input.high));
    object.insert(QStringLiteral("loops"), loops);
    // The key is left out when the design is not over ground, so its presence tells how the gains
    // were read.
    if (r.over_ground())
        object.insert(QStringLiteral("gain_elevation"), json_number(r.elevations.value(b)));
    // value(b) gives a default entry when the list has none for this band. The plain [b] used for
    // the figures and input bands requires an entry there.
    object.insert(QStringLiteral("before"), figures_object(r.before_figures.value(b)));
    object.insert(QStringLiteral("reflector_alone"), json_number(r.references.value(b)));
    return object;
}

QJsonArray resonances_array(const NestResult& r)
{
    QJsonArray array;
    for (const LoopResonance& res : r.resonances) {
        // One entry for each choice of the unused feeds, keyed by its word. A second entry of the
        // same kind would replace the first, and a band without entries gives an empty object.
        QJsonObject figures;
        for (const UnusedFigures& u : r.unused_figures.value(res.at_band))
            figures.insert(unused_word(u.kind), figures_object(u.figures));
        // Two bands are involved: res.band owns the loop, and its role is looked up there, while
        // res.at_band is the one at whose frequency the loop is near resonance. The figures above
        // belong to at_band.
        array.append(QJsonObject{{"band", json_number(r.design.bands[res.band].frequency)},
                                 {"role", role_word(r.design.bands[res.band].loops[res.loop].role)},
                                 {"at_band", json_number(r.design.bands[res.at_band].frequency)},
                                 {"half_waves", res.half_waves},
                                 {"ratio", json_number(res.ratio)},
                                 {"figures", figures}});
    }
    return array;
}

// A sentence's start, to stand inside another.
QString lowered(QString text)
{
    // An empty text has no first character to index. Only that character changes, so capitals
    // further on, as in units, are kept.
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

QString worst_text(const NestBandFigures& f)
{
    if (!f.figures.computed)
        return QStringLiteral("no figures");
    // The five texts are filled in by one arg() call, so a percent sign inside one of them is not
    // taken for a place marker. The last is empty when the limits are met, which ends the line
    // after the feed.
    return QStringLiteral("lowest F/B %1 dB, lowest gain %2 dBi, highest SWR %3 (%4)%5")
        .arg(QString::number(f.figures.lowest_fb, 'f', 2), QString::number(f.figures.lowest_gain, 'f', 2),
             QString::number(f.figures.highest_swr, 'f', 2), feed_text(f.feed),
             f.score.violation == 0 ? QString() : QStringLiteral(", misses the limits"));
}

} // namespace

QByteArray format_nest_json(const NestResult& r)
{
    QJsonArray bands;
    for (int b = 0; b < int(r.design.bands.size()); ++b)
        bands.append(band_object(r, b));
    // QJsonObject sorts its keys, so the order written here does not reach the output. The bands
    // and resonances are arrays and keep theirs.
    QJsonObject object{{"command", QString::fromLatin1(kDesignNestCommand)},
                       {"radius", json_number(r.input.radius)},
                       {"unused", unused_word(r.input.unused.kind)},
                       {"spreaders", spreaders_word(r.input.spreaders)},
                       {"elements", r.input.elements},
                       {"installation", installation_summary(r.input.installation)},
                       {"bands", bands},
                       {"resonances", resonances_array(r)},
                       {"candidates", r.candidates},
                       {QString::fromLatin1(kSolverRunsKey), r.solver_runs}};
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QByteArray format_nest_text(const NestResult& r)
{
    // Each single arg() fills the lowest marker left: the band count takes %1, the elements %2,
    // and the last call spreads its four texts over %3 to %6. Reordering these calls would put
    // values in the wrong places.
    QString out = QStringLiteral("Design for Bands: %1 bands of %2 elements on %3 spreaders, the other bands' driven "
                                 "loops %4; %5; wire radius %6 m\n")
                      .arg(r.design.bands.size())
                      .arg(r.input.elements)
                      .arg(spreaders_word(r.input.spreaders), unused_word(r.input.unused.kind),
                           lowered(installation_summary(r.input.installation)), general_text(r.input.radius));
    for (int b = 0; b < int(r.design.bands.size()); ++b) {
        const AntennaBand& band = r.design.bands[b];
        out += QStringLiteral("%1 MHz (%2-%3 MHz)\n")
                   .arg(general_text(band.frequency), general_text(r.input.bands[b].input.low),
                        general_text(r.input.bands[b].input.high));
        // The same three sets of figures in the order of the work: the band by itself, all bands
        // together before the design, and the designed result.
        out += QStringLiteral("  alone:    %1\n  together: %2\n  designed: %3\n")
                   .arg(worst_text(r.alone.value(b)), worst_text(r.before_figures.value(b)), worst_text(r.figures[b]));
        // The reference is a bare number whose meaning follows the band's goal: a gain in dBi for
        // BandGoal::Gain, otherwise a front-to-back ratio in dB.
        out +=
            QStringLiteral("  reference: %1 %2 with its reflector alone re-tuned among every band's Pre-calc loops\n")
                .arg(QString::number(r.references.value(b), 'f', 2),
                     r.input.bands[b].input.goal == BandGoal::Gain ? QStringLiteral("dBi lowest gain")
                                                                   : QStringLiteral("dB lowest F/B"));
        // Three decimals of a metre print the loops to the millimetre.
        for (const QuadLoop& loop : band.loops)
            out += QStringLiteral("  %1: half side %2 m at %3 m\n")
                       .arg(role_word(loop.role), QString::number(loop.half_side, 'f', 3),
                            QString::number(loop.position, 'f', 3));
    }
    for (const LoopResonance& res : r.resonances) {
        QStringList figures;
        for (const UnusedFigures& u : r.unused_figures.value(res.at_band))
            figures << QStringLiteral("%1 lowest F/B %2 dB")
                           .arg(unused_word(u.kind), QString::number(u.figures.figures.lowest_fb, 'f', 2));
        // The ratio is printed as its distance from 1 in percent: 1.02 gives 2.0 and 0.97 gives
        // -3.0. The lone percent sign after %4 stays as it is, since arg() replaces only markers
        // with a number.
        out += QStringLiteral("Near resonance: %1 is %2 half wavelengths around at %3 MHz (%4 %); that band with the "
                              "unused feeds %5.\n")
                   .arg(loop_words(r.design, res.band, res.loop))
                   .arg(res.half_waves)
                   .arg(general_text(r.design.bands[res.at_band].frequency),
                        QString::number((res.ratio - 1) * 100, 'f', 1), figures.join(QStringLiteral(", ")));
    }
    out +=
        QStringLiteral("%1, %2\n")
            .arg(counted(r.candidates, "candidate", "candidates"), counted(r.solver_runs, "solver run", "solver runs"));
    // The text holds characters outside ASCII, such as the Ω of the feeds, and leaves here as
    // UTF-8.
    return out.toUtf8();
}
