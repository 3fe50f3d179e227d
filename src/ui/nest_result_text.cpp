/*
 * Turns a NestResult into the table, the verdict and the resonance sentences that the user reads.
 * The functions only read the result and keep no state, so they can be called in any order. Lists
 * inside the result may be shorter than the list of bands; most lookups therefore use value() or a
 * size check, and a missing or uncomputed figure is shown as a dash or in words. The before and
 * after columns share the same small helpers, so both are formatted alike.
 */
#include "ui/nest_result_text.h"

#include "band/band_text.h"
#include "base/number_forms.h"

namespace {

// The computed flag decides, not the number: without it a figure that was never worked out would
// be printed as if it were a result.
QString fb_text(const NestBandFigures& band)
{
    return band.figures.computed ? fixed_text(band.figures.lowest_fb, 2) : QStringLiteral("—");
}

QString swr_text(const NestBandFigures& band)
{
    return band.figures.computed ? band_swr_text(band.figures.highest_swr) : QStringLiteral("—");
}

QString unused_name(UnusedFeed kind)
{
    switch (kind) {
    case UnusedFeed::Open: return QStringLiteral("open");
    case UnusedFeed::Shorted: return QStringLiteral("shorted");
    // Terminated leaves the switch for the return below. With no default case, compilers that
    // check switches over enums can warn when a new kind is added.
    case UnusedFeed::Terminated: break;
    }
    return QStringLiteral("terminated in %1 Ω").arg(general_text(kUsualUnusedLoad.real()));
}

// "open: 12.40 dB, shorted: 15.02 dB, terminated in 50 Ω: 14.88 dB (the choice made)".
QString unused_choices_text(const NestResult& result, int band)
{
    QStringList parts;
    // value() gives an empty list for a band without such figures, so the text returned is empty.
    // resonance_lines relies on that to leave out the clause.
    for (const UnusedFigures& choice : result.unused_figures.value(band)) {
        QString part = unused_name(choice.kind) + QStringLiteral(": ")
            + (choice.figures.figures.computed ? fixed_text(choice.figures.figures.lowest_fb, 2) + QStringLiteral(" dB")
                                               : QStringLiteral("not computed"));
        // Marks the kind the user selected for the run, so that its figure can be compared with
        // the other choices.
        if (choice.kind == result.input.unused.kind)
            part += QStringLiteral(" (the choice made)");
        parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

QString feed_text(const FeedChoice& feed)
{
    // The section impedance zq is read only for a feed that is not direct.
    if (feed.feed == BandFeed::Direct)
        return QStringLiteral("direct");
    return QStringLiteral("¼λ %1 Ω").arg(general_text(feed.zq));
}

QList<QStringList> nest_table(const NestResult& result)
{
    // One heading serves the whole column, so the first band's goal decides it. The form passes a
    // single goal for the whole input. The empty check comes first because bands[0] needs an
    // element.
    const bool gain = !result.input.bands.isEmpty() && result.input.bands[0].input.goal == BandGoal::Gain;
    // The reference: the goal the band's reflector alone re-tuned reaches among every band's Pre-calc loops.
    QList<QStringList> rows = {{QStringLiteral("Band (MHz)"), QStringLiteral("Feed"), QStringLiteral("F/B before (dB)"),
                                QStringLiteral("SWR before"), QStringLiteral("F/B after (dB)"),
                                QStringLiteral("SWR after"),
                                gain ? QStringLiteral("Reference gain (dBi)") : QStringLiteral("Reference F/B (dB)"),
                                QStringLiteral("Meets limits")}};
    // The rows follow the input's bands, not the design's, so each band asked for gets a row even
    // if the design holds fewer.
    for (int b = 0; b < result.input.bands.size(); ++b) {
        const NestBandFigures after = result.figures.value(b);
        const NestBandFigures before = result.before_figures.value(b);
        // The designed frequency is preferred; the centre of the band asked for stands in when the
        // design has no band at this index.
        const double frequency =
            b < result.design.bands.size() ? result.design.bands[b].frequency : result.input.bands[b].input.centre();
        rows << QStringList{fixed_text(frequency, 3),
                            feed_text(after.feed),
                            fb_text(before),
                            swr_text(before),
                            fb_text(after),
                            swr_text(after),
                            b < result.references.size() ? fixed_text(result.references[b], 2) : QStringLiteral("—"),
                            result.meets_limits(b) ? QStringLiteral("yes") : QStringLiteral("no")};
    }
    return rows;
}

QString nest_verdict_text(const NestResult& result)
{
    const int bands = int(result.input.bands.size());
    int meeting = 0;
    for (int b = 0; b < bands; ++b)
        meeting += result.meets_limits(b) ? 1 : 0;
    // The first band's limit is quoted for all of them, as the form has one SWR box. value(0)
    // avoids indexing an empty list.
    const QString limit = general_text(result.input.bands.value(0).input.swr_limit);
    // With 3 bands of which 2 meet the limits, the second sentence is used and begins "2 of 3
    // bands".
    if (meeting == bands)
        return QStringLiteral("Every band meets SWR at most %1 across it.").arg(limit);
    return QStringLiteral("%1 of %2 bands meet SWR at most %3 across them; this is the closest design found.")
        .arg(meeting)
        .arg(bands)
        .arg(limit);
}

QStringList resonance_lines(const NestResult& result)
{
    QStringList lines;
    for (const LoopResonance& r : result.resonances) {
        // r.band is the band the loop belongs to, while r.at_band is the other band at whose
        // frequency it is near resonance. The frequency and the unused-feed figures below are
        // those of r.at_band.
        QString loop = loop_words(result.design, r.band, r.loop);
        // Capitalises the loop's name to open the sentence, which relies on loop_words returning
        // at least one character.
        loop[0] = loop[0].toUpper();
        const double at = result.design.bands.value(r.at_band).frequency;
        QString line = QStringLiteral("%1 is near resonance at %2 MHz (%3 half waves around)")
                           .arg(loop, general_text(at))
                           .arg(r.half_waves);
        const QString choices = unused_choices_text(result, r.at_band);
        // Without figures for the unused feeds the sentence simply ends after the half waves.
        line += choices.isEmpty() ? QStringLiteral(".")
                                  : QStringLiteral("; lowest F/B of that band with the unused feeds %1.").arg(choices);
        lines << line;
    }
    return lines;
}
