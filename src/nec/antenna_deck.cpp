#include "nec/antenna_deck.h"

#include "base/number_forms.h"
#include "nec/installation_cards.h"
#include "nec/segment_length.h"
#include "nec/structure_deck.h"

#include <algorithm>

namespace {

const QString kComma = QStringLiteral(",");

// nec2c refuses a card longer than this ("GEOMETRY DATA CARD ERROR").
constexpr qsizetype kLongestCard = 133;

// A number of a wire card: as every deck writes it, or in 10 significant
// digits (well under a micrometre on a loop) where 15 would make the card
// too long for nec2c, as a build's dimensions off by random errors can.
QString wire_number(double value, bool short_form)
{
    return short_form ? QString::number(value, 'G', 10) : deck_text(value);
}

// The four wires of a loop in the plane x: top, bottom, -y side, +y side.
QStringList loop_cards(int first_tag, double position, bool zero_x, double half, double h, const QString& wire,
                       bool short_form)
{
    // The first loop's plane x = 0 is written "0", as the two-element deck
    // has always written its driven loop's.
    const QString x = zero_x ? QStringLiteral("0") : wire_number(position, short_form);
    const QString a = wire_number(half, short_form);
    const QString minus_a = wire_number(-half, short_form);
    const QString up = wire_number(half + h, short_form);
    const QString down = wire_number(-half + h, short_form);
    auto gw = [&](int tag, const QString& y1, const QString& z1, const QString& y2, const QString& z2) {
        return QStringLiteral("GW ") + QString::number(tag) + kComma + QString::number(kSegmentsPerSide) + kComma + x
            + kComma + y1 + kComma + z1 + kComma + x + kComma + y2 + kComma + z2 + kComma + wire + kComma;
    };
    return {gw(first_tag, a, up, minus_a, up), gw(first_tag + 1, a, down, minus_a, down),
            gw(first_tag + 2, minus_a, down, minus_a, up), gw(first_tag + 3, a, down, a, up)};
}

QStringList geometry_cards(const Antenna& antenna)
{
    const double h = antenna.height();
    const QString wire = deck_text(antenna.radius);
    QStringList cards;
    int k = 0;
    for (const AntennaBand& band : antenna.bands) {
        for (const QuadLoop& loop : band.loops) {
            const bool zero_x = k == 0 && loop.position == 0;
            QStringList loop_wires = loop_cards(4 * k + 1, loop.position, zero_x, loop.half_side, h, wire, false);
            if (std::any_of(loop_wires.begin(), loop_wires.end(),
                            [](const QString& card) { return card.size() > kLongestCard; }))
                loop_wires = loop_cards(4 * k + 1, loop.position, zero_x, loop.half_side, h, wire, true);
            cards += loop_wires;
            ++k;
        }
    }
    return cards;
}

QString frequency_card(const FrequencySteps& steps)
{
    QString card = QStringLiteral("FR 0,%1,0,0,").arg(steps.count) + deck_text(steps.start) + kComma;
    if (steps.count > 1)
        card += deck_text(steps.step) + kComma;
    return card;
}

// A series impedance on the feed segment of every driven loop but the fed
// one; a shorted feed needs none, the loop is closed.
QStringList unused_feed_cards(const Antenna& antenna, const Observation& observation)
{
    const UnusedFeeds& unused = observation.unused;
    if (unused.kind == UnusedFeed::Shorted)
        return {};
    const std::complex<double> z =
        unused.kind == UnusedFeed::Open ? std::complex<double>(kOpenFeedOhms) : unused.impedance;
    QStringList cards;
    for (int b = 0; b < int(antenna.bands.size()); ++b) {
        const int tag = loop_tag(antenna, b, antenna.bands[b].driven());
        if (b == observation.band || tag < 0)
            continue;
        cards << QStringLiteral("LD 4,%1,%2,%2,%3,%4,")
                     .arg(tag)
                     .arg(kFeedSegment)
                     .arg(general_text(z.real()), general_text(z.imag()));
    }
    return cards;
}

// Each frequency on a card of its own, each port excited in turn there: the
// solver factors the matrix once a frequency and solves each excitation
// against it.
QStringList port_excitation_cards(const Observation& observation)
{
    QStringList cards;
    for (int i = 0; i < observation.frequencies.count; ++i) {
        FrequencySteps one;
        one.start = observation.frequencies.start + i * observation.frequencies.step;
        cards << frequency_card(one);
        for (const PortSegment& excited : observation.ports) {
            for (const PortSegment& port : observation.ports)
                cards << QStringLiteral("EX 0,%1,%2,0,%3,0.0,")
                             .arg(port.tag)
                             .arg(port.segment)
                             .arg(port == excited ? QStringLiteral("1.0") : QString::fromLatin1(kPortShortVolts));
            for (const PatternCut& cut : observation.cuts)
                cards << pattern_card(cut);
        }
    }
    return cards;
}

} // namespace

Observation band_observation(const Antenna& antenna, int band, double elevation)
{
    Observation observation;
    observation.band = band;
    observation.frequencies.start = antenna.bands.value(band).frequency;
    observation.cuts = {boom_directions(elevation)};
    return observation;
}

int loop_tag(const Antenna& antenna, int band, int loop)
{
    if (band < 0 || band >= antenna.bands.size() || loop < 0 || loop >= antenna.bands[band].loops.size())
        return -1;
    int k = 0;
    for (int b = 0; b < band; ++b)
        k += int(antenna.bands[b].loops.size());
    return 4 * (k + loop) + 1;
}

QStringList antenna_deck(const Antenna& antenna, const Observation& observation)
{
    qsizetype elements = 0;
    for (const AntennaBand& band : antenna.bands)
        elements = std::max(elements, band.loops.size());
    QStringList cards = {QStringLiteral("CM %1 el quad").arg(elements), QStringLiteral("CE")};
    cards += geometry_cards(antenna);
    cards << QStringLiteral("GE 0,") << QStringLiteral("PT -1,");
    if (!observation.ports.isEmpty()) {
        cards << QStringLiteral("GN -1,");
        cards += unused_feed_cards(antenna, observation);
        cards += port_excitation_cards(observation);
        cards << QStringLiteral("EN");
        place_installation(cards, antenna.installation);
        return cards;
    }
    cards << frequency_card(observation.frequencies) << QStringLiteral("GN -1,");
    cards += unused_feed_cards(antenna, observation);
    const int fed = loop_tag(antenna, observation.band, antenna.bands.value(observation.band).driven());
    if (fed > 0)
        cards << QStringLiteral("EX 0,%1,%2,0,1.0,0.0,").arg(fed).arg(kFeedSegment);
    for (const PatternCut& cut : observation.cuts)
        cards << pattern_card(cut);
    cards << QStringLiteral("EN");
    place_installation(cards, antenna.installation);
    return cards;
}

QStringList antenna_structures(const QList<DeckStructure>& structures)
{
    QList<QStringList> decks;
    for (const DeckStructure& structure : structures)
        decks << antenna_deck(structure.antenna, structure.observation);
    return structure_deck(decks);
}
