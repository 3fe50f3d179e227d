/*
 * Declares the options for nests of bands and turns their texts into NestOptions.
 * read_nest_options goes through the bands, the element count, the worded choices and the numbers
 * in turn, and returns the first UsageError. Only --bands is required; a worded choice, --elements
 * or --budget that was not given leaves what the caller's struct already holds, so the defaults
 * live there. The word tables work both ways: read_choice finds the value of a word, word_of the
 * word of a value.
 */
#include "cli/nest_options.h"

#include "base/number_forms.h"
#include "base/quoted.h"
#include "cli/band_options.h"
#include "cli/given_options.h"
#include "cli/number_option.h"
#include "design/antenna_precalc.h"
#include "nest/nest_bands.h"

#include <cmath>

namespace {

template <typename T>
using Words = QList<std::pair<const char*, T>>;

// A word added to one of these tables is at once accepted on the command line and listed in the
// error message; the help texts in nest_options() are written out separately.
const Words<Spreaders> kSpreadersWords = {{"sloping", Spreaders::Sloping}, {"straight", Spreaders::Straight}};
const Words<UnusedFeed> kUnusedWords = {
    {"open", UnusedFeed::Open}, {"shorted", UnusedFeed::Shorted}, {"terminated", UnusedFeed::Terminated}};
const Words<FeedOffer> kFeedWords = {
    {"qw", FeedOffer::QuarterWave}, {"direct", FeedOffer::Direct}, {"auto", FeedOffer::Either}};
const Words<BandGoal> kGoalWords = {{"fb", BandGoal::FrontToBack}, {"gain", BandGoal::Gain}};

template <typename T>
std::optional<UsageError> read_choice(const QCommandLineParser& parser, const char* name, const Words<T>& words, T& out)
{
    const QString option = QString::fromLatin1(name);
    if (!parser.isSet(option))
        return std::nullopt;
    const QString text = parser.value(option);
    QStringList names;
    // The words passed over are collected on the way, so when none matches, names holds all the
    // choices for the message.
    for (const auto& [word, value] : words) {
        if (text == QLatin1String(word)) {
            out = value;
            return std::nullopt;
        }
        names << QString::fromLatin1(word);
    }
    // Joins the last word with "or": open, shorted, terminated becomes "open, shorted or
    // terminated".
    const QString choices = names.size() > 1
        ? names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") + names.last()
        : names.value(0);
    return UsageError{QStringLiteral("--%1 is %2, not %3.").arg(option, choices, quoted(text))};
}

template <typename T>
QString word_of(const Words<T>& words, T value)
{
    for (const auto& [word, v] : words)
        if (v == value)
            return QString::fromLatin1(word);
    // A value that is not in the table gives an empty string.
    return {};
}

// One item of --bands: a design frequency or LOW-HIGH.
std::optional<UsageError> read_band(const QString& item, QList<NestBand>& bands)
{
    // A dash marks a pair of edges: 14-14.35 splits into 14 and 14.35, while 14.2 stays one part
    // and is looked up as a design frequency.
    const QStringList edges = item.split(u'-');
    if (edges.size() == 2) {
        const std::optional<double> low = strict_number(edges[0]), high = strict_number(edges[1]);
        // If either edge is no finite number, control falls through to the error at the end; the
        // item is not tried as a single frequency.
        if (low && high && std::isfinite(*low) && std::isfinite(*high)) {
            bands << band_between(*low, *high);
            return std::nullopt;
        }
    } else if (const std::optional<double> f = strict_number(item); f && std::isfinite(*f)) {
        if (const std::optional<NestBand> band = band_around(*f)) {
            bands << *band;
            return std::nullopt;
        }
        // The number itself was readable but band_around knows no band for it, so the message asks
        // for edges instead of calling the item malformed.
        return UsageError{QStringLiteral("No amateur band holds %1 MHz of --bands: give the band's edges as LOW-HIGH.")
                              .arg(general_text(*f))};
    }
    return UsageError{
        QStringLiteral("The band %1 of --bands is neither a frequency in MHz nor LOW-HIGH.").arg(quoted(item))};
}

std::optional<UsageError> read_bands(const QCommandLineParser& parser, QList<NestBand>& bands)
{
    if (!parser.isSet(QStringLiteral("bands")))
        return UsageError{QStringLiteral("design-nest needs --bands: the design frequencies in MHz, comma "
                                         "separated, or a preset (20/15/10, 20/17/15/12/10).")};
    const QString text = parser.value(QStringLiteral("bands"));
    // A preset is matched against the whole text before it is split at commas, because a name such
    // as 20/15/10 is no frequency and would fail as an item.
    for (const NestPreset& preset : nest_presets())
        if (text == preset.name) {
            // The result of band_around is used without a test, so each preset frequency must lie
            // in a band it knows.
            for (double f : preset.frequencies)
                bands << *band_around(f);
            return std::nullopt;
        }
    // Empty items are skipped and blanks around an item are trimmed, so "14.2, ,21.2" would fail
    // on its blank item but "14.2,, 21.2" gives two bands.
    for (const QString& item : text.split(u',', Qt::SkipEmptyParts))
        if (auto e = read_band(item.trimmed(), bands))
            return e;
    return std::nullopt;
}

} // namespace

// Lists only the options that come with nests. --feed, --goal, --swr, --min-fb, --points and
// --budget are read further down but are not declared here.
QList<QCommandLineOption> nest_options()
{
    return {
        {"bands",
         "design-nest: the bands on one spider: design frequencies in MHz (each standing for the amateur band "
         "around it) or LOW-HIGH edges, comma separated, or 20/15/10 or 20/17/15/12/10.",
         "MHZ,..."},
        {"elements", "design-nest, design-band: elements of each band, 2 to 5 (default 2).", "N"},
        {"spreaders",
         "design-nest: sloping (each band's loops at its own boom positions, the default) or straight (each "
         "element's loops in one plane).",
         "sloping|straight"},
        {"unused", "design-nest: the other bands' driven loops: open, shorted or terminated (in 50 ohms, the default).",
         "open|shorted|terminated"},
    };
}

QStringList given_nest_options(const QCommandLineParser& parser)
{
    return given_options(parser, nest_options());
}

// Used by design-nest and design-band alike; elements is changed only once the value has passed
// the check.
std::optional<UsageError> read_elements(const QCommandLineParser& parser, int& elements)
{
    if (!parser.isSet(QStringLiteral("elements")))
        return std::nullopt;
    bool whole = false;
    const QString text = parser.value(QStringLiteral("elements"));
    const int value = text.toInt(&whole);
    // toInt clears whole for text such as 2.5 or 3x, so these are refused along with numbers out
    // of range.
    if (!whole || value < kFewestElements || value > kMostElements)
        return UsageError{QStringLiteral("The value %1 of --elements is not a whole number from %2 to %3.")
                              .arg(quoted(text))
                              .arg(kFewestElements)
                              .arg(kMostElements)};
    elements = value;
    return std::nullopt;
}

// Bands are appended, so options.bands must be empty on entry. After an error the options may be
// partly filled and should not be used.
std::optional<UsageError> read_nest_options(const QCommandLineParser& parser, NestOptions& options)
{
    if (auto e = read_bands(parser, options.bands))
        return e;
    if (auto e = read_elements(parser, options.elements))
        return e;
    if (auto e = read_choice(parser, "spreaders", kSpreadersWords, options.spreaders))
        return e;
    if (auto e = read_choice(parser, "unused", kUnusedWords, options.unused))
        return e;
    if (auto e = read_choice(parser, "feed", kFeedWords, options.feed))
        return e;
    if (auto e = read_choice(parser, "goal", kGoalWords, options.goal))
        return e;
    for (auto [name, out] : {std::pair{"swr", &options.swr_limit}, std::pair{"min-fb", &options.min_fb}})
        if (auto e = finite_number_option(parser, QString::fromLatin1(name), *out))
            return e;
    // Read as a double so that a fraction can be seen and refused: 21.5 differs from its floor 21,
    // whereas an int would have lost the half.
    double points = options.points;
    if (auto e = finite_number_option(parser, QStringLiteral("points"), points))
        return e;
    if (points != std::floor(points) || points < 2 || points > kMaxBandPoints)
        return UsageError{QStringLiteral("The value %1 of --points is not a whole number from 2 to %2.")
                              .arg(quoted(parser.value(QStringLiteral("points"))))
                              .arg(kMaxBandPoints)};
    // The range was checked above, so the conversion to int loses nothing.
    options.points = int(points);
    if (parser.isSet(QStringLiteral("budget"))) {
        bool whole = false;
        const QString text = parser.value(QStringLiteral("budget"));
        // Read in 64 bits and compared with the limit before it is narrowed to int.
        const qlonglong budget = text.toLongLong(&whole);
        if (!whole || budget < 1 || budget > kMaxBandBudget)
            return UsageError{QStringLiteral("The value %1 of --budget is not a whole number from 1 to %2.")
                                  .arg(quoted(text))
                                  .arg(kMaxBandBudget)};
        options.budget = int(budget);
    }
    return std::nullopt;
}

// Gives the same word that --spreaders accepts, since both use one table.
QString spreaders_word(Spreaders spreaders)
{
    return word_of(kSpreadersWords, spreaders);
}

QString unused_word(UnusedFeed unused)
{
    return word_of(kUnusedWords, unused);
}
