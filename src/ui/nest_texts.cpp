/*
 * Converts between the typed texts of a design for several bands and its numbers.
 * read_nest_texts() reads the limits first, then makes a band from each frequency and copies the
 * limits into it. An unreadable text adds a sentence and reading goes on, so one call can report
 * several problems.
 */
#include "ui/nest_texts.h"

#include "base/number_forms.h"
#include "nest/nest_bands.h"

QStringList read_nest_texts(const NestTexts& texts, FeedOffer offer, BandGoal goal, NestInput& input)
{
    QStringList problems;
    const std::optional<double> swr = strict_number(texts.swr_limit);
    if (!swr)
        problems << not_a_number_sentence(QStringLiteral("The SWR limit"), texts.swr_limit);
    // For other goals the typed floor is not read, so whatever stands in that box raises no
    // problem.
    const std::optional<double> floor = goal == BandGoal::Gain ? strict_number(texts.min_fb) : BandInput().min_fb;
    if (!floor)
        problems << not_a_number_sentence(QStringLiteral("The F/B floor"), texts.min_fb);
    // Earlier bands go even when problems follow, and good frequencies are still appended: with
    // readable limits, "14.175, x" leaves one band and one problem, so a caller must look at the
    // returned list too.
    input.bands.clear();
    const QStringList parts = texts.frequencies.split(QLatin1Char(','));
    // Splitting an empty text still gives one empty part, so this case is caught before the loop.
    if (texts.frequencies.trimmed().isEmpty())
        problems << QStringLiteral("No design frequency was typed: type one for each band in MHz, separated by "
                                   "commas (14.175, 21.225).");
    else
        for (const QString& part : parts) {
            const std::optional<double> mhz = strict_number(part);
            if (!mhz) {
                problems << not_a_number_sentence(QStringLiteral("The design frequency"), part.trimmed());
                continue;
            }
            std::optional<NestBand> band = band_around(*mhz);
            if (!band) {
                problems << QStringLiteral("No amateur band holds %1 MHz inside its edges, so it has no band to "
                                           "design for.")
                                .arg(general_text(*mhz));
                continue;
            }
            band->feeds = offered_feeds(offer);
            band->input.goal = goal;
            if (swr)
                band->input.swr_limit = *swr;
            if (floor)
                band->input.min_fb = *floor;
            input.bands.append(*band);
        }
    return problems;
}

QString frequencies_text(const QList<double>& frequencies)
{
    QStringList parts;
    for (double mhz : frequencies)
        parts << general_text(mhz);
    return parts.join(QStringLiteral(", "));
}
