/*
 * Runs the design as a state machine: prepare() fills ask_ for the current step_, the caller
 * evaluates it, and tell() hands the answers to that step's handler and then calls prepare()
 * again. step_, band_ and ask_ carry the state between the two halves, so answers must come in the
 * order of ask_.designs and belong to the latest ask. The steps for a band alone, the choice of
 * what to ask and the unused feeds are worked out here; the results gather in result_.
 */
#include "nest/nest_planner.h"

#include "base/number_forms.h"
#include "design/antenna_precalc.h"
#include "nest/element_space.h"
#include "nest/nest_positions.h"
#include "nest/nest_search_options.h"

namespace {

// The model's figures judge a band a little inside its limits, as the model
// is a little off: 2 % of the SWR's excess over 1, 0.1 dB of the F/B floor.
constexpr double kModelInside = 0.02;
constexpr double kModelInsideDb = 0.1;

} // namespace

// The input needs at least one band, as prepare() at the end reads bands[band_] straight away. It
// has to come last, since it uses the budget, the elevations and step_ set before it.
NestPlanner::NestPlanner(const NestInput& input)
{
    result_.input = input;
    for (NestBand& band : result_.input.bands) {
        band.input.radius = input.radius;
        band.input.installation = input.installation;
        band.input.elevation = 0;
    }
    // Zero or less asks for the default budget, which depends on the number of elements.
    if (result_.input.alone_budget <= 0)
        result_.input.alone_budget = alone_budget(input.elements);
    free_positions_ = input.spreaders == Spreaders::Sloping;
    for (qsizetype b = 0; b < input.bands.size(); ++b)
        result_.elevations << 0.0;
    model_bands_ = result_.input.bands;
    // Only this copy is tightened; whole_figures() and tell_alone() judge by the limits as given.
    // An SWR limit of 1.5 becomes 1 + 0.5 * 0.98 = 1.49, and an F/B floor of 20 dB becomes 20.1
    // dB.
    for (NestBand& band : model_bands_) {
        band.input.swr_limit = 1 + (band.input.swr_limit - 1) * (1 - kModelInside);
        band.input.min_fb += kModelInsideDb;
    }
    step_ = result_.over_ground() ? Step::AloneTakeoff : Step::Alone;
    prepare();
}

NestPlanner::~NestPlanner() = default;

QString NestPlanner::step_words() const
{
    const int bands = int(result_.input.bands.size());
    switch (step_) {
    case Step::AloneTakeoff:
    case Step::Alone:
        return QStringLiteral("the %1 MHz band alone (%2 of %3)")
            .arg(general_text(result_.input.bands[band_].input.centre()))
            .arg(band_ + 1)
            .arg(bands);
    case Step::LoneLoops: return QStringLiteral("each loop alone");
    case Step::Before: return QStringLiteral("the bands' own designs together");
    case Step::Moves:
    case Step::Candidate:
        // steps counts finished steps, so the first shows as 1. The moves and the candidate after
        // them share a number, as the count rises only once a candidate is settled.
        return QStringLiteral("step %1 of at most %2 with every band present")
            .arg(result_.steps + 1)
            .arg(result_.input.steps);
    case Step::Unused: return QStringLiteral("the other choices for the unused feeds");
    case Step::Done: break;
    }
    return QStringLiteral("done");
}

Antenna NestPlanner::alone_antenna(const AntennaBand& band) const
{
    Antenna antenna;
    antenna.bands = {band};
    antenna.radius = result_.input.radius;
    antenna.installation = result_.input.installation;
    return antenna;
}

// Cuts the input down to one band, so the evaluation holds that band at index 0 whatever its place
// in the antenna; the handlers of the alone steps read bands.value(0) for this reason.
EvaluationOptions NestPlanner::alone_options(int band) const
{
    NestInput one = result_.input;
    one.bands = {result_.input.bands[band]};
    return nest_evaluation(one, {result_.elevations[band]});
}

Antenna NestPlanner::mounted(const QList<AntennaBand>& bands) const
{
    // Borrowed for the radius and installation only; the band list is replaced on the next line.
    Antenna antenna = alone_antenna({});
    antenna.bands = free_positions_ ? bands : on_common_planes(bands);
    return antenna;
}

QList<NestBandFigures> NestPlanner::whole_figures(const DesignEvaluation& design) const
{
    QList<NestBandFigures> figures;
    // Goes by the input's bands, not the evaluation's, so the list has one entry per band even
    // when an answer is missing and value() gives a default one.
    for (qsizetype b = 0; b < result_.input.bands.size(); ++b)
        figures << nest_band_figures(design.bands.value(b), result_.input.bands[b]);
    return figures;
}

// Loops until a step has something to ask or the design is done. A step with nothing to ask sets
// step_ to its successor and returns false, and the loop then tries that one. ask_ is emptied
// first, so nothing of the last ask is left over, and it stays empty once done.
void NestPlanner::prepare()
{
    ask_ = NestAsk();
    for (;;) {
        switch (step_) {
        case Step::AloneTakeoff: {
            const NestBand& band = result_.input.bands[band_];
            ask_.designs = {alone_antenna(
                precalc_antenna(band.input.centre(), result_.input.radius, result_.input.elements).bands[0])};
            ask_.options = alone_options(band_);
            // The angle is what this evaluation is to find, so none is given; tell() stores the
            // answer in elevations, where alone_options() picks it up for the search.
            ask_.options.elevations.clear();
            ask_.options.figures = false;
            return;
        }
        case Step::Alone:
            if (prepare_alone())
                return;
            break;
        case Step::LoneLoops:
            ask_.designs = lone_loops(result_.before);
            ask_.options = lone_loop_options();
            return;
        case Step::Before:
            ask_.designs = {result_.before, yardstick()};
            ask_.options = ported_options();
            return;
        case Step::Moves:
            if (prepare_moves())
                return;
            break;
        case Step::Candidate:
            if (prepare_candidate())
                return;
            break;
        case Step::Unused:
            prepare_unused();
            // An empty ask means that no choice is left or no band is near resonance; either way
            // the design is finished.
            if (!ask_.designs.isEmpty())
                return;
            step_ = Step::Done;
            break;
        case Step::Done: return;
        }
    }
}

bool NestPlanner::prepare_alone()
{
    const NestInput& input = result_.input;
    // No search yet means that the band is just starting. The entries appended here give
    // alone_best_ and alone_bands_ an element at index band_, which tell_alone() writes to.
    if (!search_) {
        const AntennaBand start =
            precalc_antenna(input.bands[band_].input.centre(), input.radius, input.elements).bands[0];
        search_ = std::make_unique<Search>(alone_search_options(start, input.elements, input.alone_budget));
        alone_best_ << NestBandFigures();
        alone_bands_ << start;
    }
    const std::vector<Point> points = search_->ask();
    if (!points.empty()) {
        ask_.options = alone_options(band_);
        for (const Point& p : points)
            ask_.designs << alone_antenna(band_at(p, input.bands[band_].input.centre(), input.elements));
        return true;
    }
    // No more points: the search is over. Dropping it makes the next call start afresh for the
    // next band. With three bands band_ runs 0, 1, 2 and ends at 3, past the last, so it is no
    // index in the later steps.
    search_.reset();
    result_.alone << alone_best_[band_];
    if (++band_ < input.bands.size()) {
        step_ = result_.over_ground() ? Step::AloneTakeoff : Step::Alone;
        return false;
    }
    result_.before = mounted(alone_bands_);
    step_ = Step::LoneLoops;
    return false;
}

// Asks about one choice at a time, the front of unused_left_, which tell_unused() removes. The
// same design is asked once per resonant band, with sole_band running parallel to designs: for
// bands 0 and 2 there are two copies and sole_band is {0, 2}.
void NestPlanner::prepare_unused()
{
    const QList<int> bands = resonant_bands(result_.resonances);
    if (unused_left_.isEmpty() || bands.isEmpty())
        return;
    ask_.options = nest_evaluation(result_.input, result_.elevations);
    ask_.options.unused = {unused_left_.front(), kUsualUnusedLoad};
    for (int b : bands) {
        ask_.designs << result_.design;
        ask_.options.sole_band << b;
    }
}

// A failure returns before prepare(), so step_ and ask_ stay as they were. Otherwise the handler
// may move step_ on, and prepare() builds the next ask from it.
std::optional<Failure> NestPlanner::tell(const QList<DesignEvaluation>& designs)
{
    switch (step_) {
    case Step::AloneTakeoff: {
        const BandEvaluation& band = designs.value(0).bands.value(0);
        if (!band.takeoff_found)
            return Failure{band.problem};
        result_.elevations[band_] = band.elevation;
        step_ = Step::Alone;
        break;
    }
    case Step::Alone: tell_alone(designs); break;
    case Step::LoneLoops:
        slopes_ = reactance_slopes(result_.before, designs, result_.input.unused);
        step_ = Step::Before;
        break;
    case Step::Before: tell_before(designs.value(0), designs.value(1)); break;
    case Step::Moves: tell_moves(designs); break;
    case Step::Candidate: tell_candidate(designs.value(0)); break;
    case Step::Unused: tell_unused(designs); break;
    case Step::Done: break;
    }
    prepare();
    return std::nullopt;
}

// Mounted by the same rule as the bands' own designs, so that the references differ from them by
// the loops and not by the way of mounting.
Antenna NestPlanner::yardstick() const
{
    QList<AntennaBand> bands;
    for (const NestBand& band : result_.input.bands)
        bands << precalc_antenna(band.input.centre(), result_.input.radius, result_.input.elements).bands[0];
    return mounted(bands);
}

// The port answers are what the model is built from, both for the antenna as it stands and for its
// moves.
EvaluationOptions NestPlanner::ported_options() const
{
    EvaluationOptions options = nest_evaluation(result_.input, result_.elevations);
    options.ports = true;
    return options;
}

void NestPlanner::tell_alone(const QList<DesignEvaluation>& designs)
{
    const NestBand& band = result_.input.bands[band_];
    std::vector<Score> scores;
    // Runs over what was asked rather than what was answered, so the search gets one score for
    // each point it gave, in the same order.
    for (qsizetype d = 0; d < ask_.designs.size(); ++d) {
        const NestBandFigures figures = nest_band_figures(designs.value(d).bands.value(0), band);
        scores.push_back(figures.score);
        ++result_.candidates;
        // The first candidate replaces the Pre-calc start while no computed figures are held;
        // after that only a better score does. Figures and band are replaced together, so they
        // describe the same design.
        if (!alone_best_[band_].figures.computed || better(figures.score, alone_best_[band_].score)) {
            alone_best_[band_] = figures;
            alone_bands_[band_] = ask_.designs[d].bands[0];
        }
    }
    search_->tell(scores);
}

void NestPlanner::tell_unused(const QList<DesignEvaluation>& designs)
{
    const UnusedFeed kind = unused_left_.takeFirst();
    // resonances has not changed since the ask, so this list has the same order as the designs,
    // and answer i belongs to bands[i]. The evaluation is of the whole antenna, hence value(b) and
    // not value(0).
    const QList<int> bands = resonant_bands(result_.resonances);
    for (qsizetype i = 0; i < bands.size(); ++i) {
        const int b = bands[i];
        result_.unused_figures[b] << UnusedFigures{
            kind, nest_band_figures(designs.value(i).bands.value(b), result_.input.bands[b])};
    }
}
