#pragma once

#include "cli/usage_error.h"
#include "nest/nest_feeds.h"
#include "nest/nest_input.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QStringList>
#include <optional>

// The candidates of a band alone that --budget trades for one step of the
// whole antenna.
inline constexpr int kCandidatesAStep = 10;

// The settings of design-nest (and of design-band with --elements), read as
// numbers and choices.
struct NestOptions {
    QList<NestBand> bands; // their edges; the rest from the options below
    int elements = 2;
    Spreaders spreaders = Spreaders::Sloping;
    UnusedFeed unused = UnusedFeed::Terminated; // terminated in the cable's 50 Ω
    FeedOffer feed = FeedOffer::Either;
    std::optional<FeedChoice> fixed_feed; // the one feed of design-band --elements, instead of `feed`
    BandGoal goal = BandGoal::FrontToBack;
    double swr_limit = 2;
    double min_fb = 10;
    int points = 3; // each band's edges and centre
    // Candidates of each band alone (--budget); with every band present a
    // step of the whole antenna for each kCandidatesAStep of them, at most the
    // design's own number. 0: the design's defaults.
    int budget = 0;
};

// The command's name on the command line.
inline constexpr char kDesignNestCommand[] = "design-nest";

// The options only design-nest takes (--elements is design-band's too).
QList<QCommandLineOption> nest_options();
QStringList given_nest_options(const QCommandLineParser& parser);

// Reads --bands (design frequencies, each standing for the amateur band
// around it, LOW-HIGH edges, or a preset's name: 20/15/10, 20/17/15/12/10),
// --elements, --spreaders, --unused, --feed, --goal, --swr, --min-fb,
// --points and --budget. A word that is not a choice, a number that is not one, a
// frequency no amateur band holds: a usage error.
std::optional<UsageError> read_nest_options(const QCommandLineParser& parser, NestOptions& options);

// Reads --elements alone: a whole number from 2 to 5.
std::optional<UsageError> read_elements(const QCommandLineParser& parser, int& elements);

// The words of the choices, as the results name them too.
QString spreaders_word(Spreaders spreaders);
QString unused_word(UnusedFeed unused);
