/*
 * Declares the options of a design for a band, checks them on a parsed command line and turns them
 * into a BandInput. read_band_options comes first: it refuses bad words, bad numbers and options
 * that clash, and leaves the accepted numbers as typed in a BandOptionTexts. band_input_of then
 * converts those texts, and a setting left unset keeps the value a fresh BandInput has. Two tables
 * of words serve both reading a choice and naming it in results, so the two cannot drift apart.
 */
#include "cli/band_options.h"
#include "base/quoted.h"
#include "cli/given_options.h"
#include "cli/number_option.h"

#include "base/number_forms.h"

#include <cmath>

namespace {

// Text that is no number yields the fallback just as absent text does, without a word to the user.
// read_band_options must therefore have refused such text before.
double number_or(const std::optional<QString>& text, double fallback)
{
    return text ? strict_number(*text).value_or(fallback) : fallback;
}

// Each choice of a word option with its word on the command line.
template <class Choice>
using Words = std::initializer_list<std::pair<const char*, Choice>>;

// The order here is the order in which the usage error lists the choices. The lists are used where
// they stand: the array behind an initializer_list lives as long as the object first initialised
// from it, not as long as its copies.
const Words<BandFeed> kFeedWords{{"qw", BandFeed::QuarterWave}, {"direct", BandFeed::Direct}};
const Words<BandGoal> kGoalWords{{"fb", BandGoal::FrontToBack}, {"gain", BandGoal::Gain}};

template <class Choice>
QString word_of(const Words<Choice>& words, Choice choice)
{
    for (const auto& [word, each] : words)
        if (each == choice)
            return QString::fromLatin1(word);
    // A choice missing from its table comes out as an empty word, so a new enumerator needs an
    // entry there.
    return QString();
}

// The choice the option's word names; a word that names none is a usage error.
template <class Choice>
std::optional<UsageError> read_word(const QCommandLineParser& parser, const QString& name, const Words<Choice>& words,
                                    std::optional<Choice>& out)
{
    // Leaving out untouched keeps "not given" distinct from the default typed in full; the checks
    // between options rely on that.
    if (!parser.isSet(name))
        return std::nullopt;
    const QString given = parser.value(name);
    // Filled while searching, so that when no word matches it holds the whole list for the
    // message: --feed is qw or direct, not the word given. The match is exact, so QW is refused.
    QStringList choices;
    for (const auto& [word, choice] : words) {
        choices << QString::fromLatin1(word);
        if (given == choices.constLast()) {
            out = choice;
            return std::nullopt;
        }
    }
    // The three texts go in with one arg call, which replaces the places in a single pass: a %1
    // typed by the user stays as it is.
    return UsageError{
        QStringLiteral("--%1 is %2, not %3.").arg(name, choices.join(QStringLiteral(" or ")), quoted(given))};
}

} // namespace

QList<QCommandLineOption> band_design_options()
{
    // read_band_options looks these options up by the same names in string literals, so a renamed
    // option must be renamed there too. An entry without a value name is a plain switch, as
    // director is.
    return {
        {"low", "design-band: the band's low edge in MHz.", "MHz"},
        {"high", "design-band: the band's high edge in MHz.", "MHz"},
        {"feed", "design-band, bands: qw (a quarter-wave section of --zq on --z0, the default) or direct (on --z0).",
         "qw|direct"},
        {"swr", "design-band, bands: the SWR limit at every point of the band (default 2).", "ratio"},
        {"goal",
         "design-band, bands: fb (the lowest F/B as high as it can be, the default) or gain (the lowest "
         "forward gain, F/B at least --min-fb).",
         "fb|gain"},
        {"min-fb", "design-band, bands: the F/B floor of --goal gain in dB (default 10).", "dB"},
        {"director", "design-band, bands: the second loop as a director (default: a reflector)."},
        {"budget",
         "design-band, bands: the most candidate designs a search evaluates (default 300); fewer end "
         "sooner, with a design that may be further from the best.",
         "N"},
    };
}

QString feed_word(BandFeed feed)
{
    return word_of(kFeedWords, feed);
}

QString goal_word(BandGoal goal)
{
    return word_of(kGoalWords, goal);
}

QStringList given_band_options(const QCommandLineParser& parser)
{
    return given_options(parser, band_design_options());
}

std::optional<UsageError> read_band_options(const QCommandLineParser& parser, BandEdges band_edges,
                                            BandOptionTexts& texts)
{
    // Checks that a number option is finite but hands on its text, not the value. The text is
    // stored when the option was given, so an unset one stays empty and takes its default later.
    auto take = [&](const QString& name, std::optional<QString>& out) -> std::optional<UsageError> {
        double value = 0;
        QString text;
        if (auto e = finite_number_option(parser, name, value, &text))
            return e;
        if (parser.isSet(name))
            out = text;
        return std::nullopt;
    };
    // Comes before the numbers are read, so bands refuses --low whatever its value is.
    if (band_edges == BandEdges::Refused)
        for (const char* name : {"low", "high"})
            if (parser.isSet(QString::fromLatin1(name)))
                return UsageError{
                    QStringLiteral("--%1 cannot be used with bands: each frequency stands for the amateur band "
                                   "that holds it.")
                        .arg(QString::fromLatin1(name))};
    // Each name is paired with the address of its field in texts. The first bad number in this
    // order ends the reading, with the fields before it already filled.
    for (auto [name, out] : {std::pair{"low", &texts.low}, std::pair{"high", &texts.high},
                             std::pair{"points", &texts.points}, std::pair{"z0", &texts.z0}, std::pair{"zq", &texts.zq},
                             std::pair{"swr", &texts.swr}, std::pair{"min-fb", &texts.min_fb}})
        if (auto error = take(QString::fromLatin1(name), *out))
            return error;
    if (auto error = read_word(parser, QStringLiteral("feed"), kFeedWords, texts.feed))
        return error;
    if (auto error = read_word(parser, QStringLiteral("goal"), kGoalWords, texts.goal))
        return error;
    texts.director = parser.isSet(QStringLiteral("director"));
    if (parser.isSet(QStringLiteral("budget"))) {
        // Read wide, so that a whole number too large for the count is called that, not "no whole number".
        bool whole = false;
        const QString text = parser.value(QStringLiteral("budget"));
        // For example, 3000000000 does not fit an int but is read here and gets the message about
        // the largest budget, while 1.5 fails the conversion and gets the one about whole numbers.
        const qlonglong budget = text.toLongLong(&whole);
        if (!whole || budget < 1)
            return UsageError{
                QStringLiteral("The value %1 of --budget is not a whole number of at least 1.").arg(quoted(text))};
        if (budget > kMaxBandBudget)
            return UsageError{
                QStringLiteral("The value %1 of --budget is more than %2, the most candidates a search may "
                               "evaluate.")
                    .arg(quoted(text))
                    .arg(kMaxBandBudget)};
        // The value lies between 1 and kMaxBandBudget here, so it fits an int. Without --budget
        // the field keeps its 0, which stands for the default.
        texts.budget = int(budget);
    }
    if (band_edges == BandEdges::Required && (!texts.low || !texts.high))
        return UsageError{QStringLiteral("design-band needs the band's edges: --low and --high (MHz).")};
    // An unset feed is not equal to Direct, so --zq alone passes and goes with the default
    // quarter-wave section.
    if (texts.zq && texts.feed == BandFeed::Direct)
        return UsageError{
            QStringLiteral("--zq is the quarter-wave section's impedance; --feed direct has no section.")};
    // An unset goal counts as different from Gain, so --min-fb alone is refused: the default goal
    // is F/B and has no floor.
    if (texts.min_fb && texts.goal != BandGoal::Gain)
        return UsageError{QStringLiteral("--min-fb is the F/B floor of --goal gain.")};
    return std::nullopt;
}

BandInput band_input_of(const BandOptionTexts& texts, double low, double high, double radius)
{
    // Its initial values are the defaults: the lines below pass the field itself as the fallback.
    // The budget is not copied, so a caller takes it from the texts.
    BandInput input;
    input.low = low;
    input.high = high;
    input.radius = radius;
    if (texts.points) {
        // So 7 stays 7, while 7.5 and 2000000 become -1. The size is tested before the cast
        // because converting a double outside the range of int is undefined.
        const double points = number_or(texts.points, input.points);
        // A count that is not whole, or absurd, is left for the input check to name.
        input.points = points == std::floor(points) && std::fabs(points) < 1e6 ? int(points) : -1;
    }
    input.feed = texts.feed.value_or(input.feed);
    input.z0 = number_or(texts.z0, input.z0);
    input.zq = number_or(texts.zq, input.zq);
    input.swr_limit = number_or(texts.swr, input.swr_limit);
    input.goal = texts.goal.value_or(input.goal);
    input.min_fb = number_or(texts.min_fb, input.min_fb);
    input.director = texts.director;
    return input;
}
