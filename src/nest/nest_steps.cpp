// The steps of the design of several bands: the whole antenna, every band
// present, moved where the model of its port answers puts the best.
#include "nest/nest_planner.h"

#include "nest/nest_objective.h"
#include "nest/nest_variables.h"
#include "optimize/box_climb.h"

#include <algorithm>
#include <cmath>

namespace {

// The reach of a candidate: kReach of each variable's unit times reach_
// (a size 1 %, a move 0.01 wavelengths at first), grown by kWiden when the
// model foretold at least half of what the candidate gained, shrunk by
// kNarrow when the candidate was no better, within kLeastReach and kMostReach.
constexpr double kReach = 0.01;
constexpr double kWiden = 1.5, kNarrow = 0.4;
constexpr double kLeastReach = 0.02, kMostReach = 3;

// The moves the model interpolates over, in wavelengths, answered anew
// after every candidate kept, at each band's middle frequency alone (a
// third of the solver's work; the move's change there stands for the
// band's edges too); at every point of every band when the unused feeds
// are open, as the open loops' resonances make each band's answers change
// too fast across it for its middle to stand for its edges.
constexpr double kMoveStep = 0.002;

} // namespace

NestModel NestPlanner::model() const
{
    NestModelParts parts;
    parts.design = current_;
    parts.variables = variables_;
    parts.at = at_;
    parts.moved = moved_;
    parts.step = kMoveStep;
    parts.slopes = slopes_;
    return NestModel(parts);
}

void NestPlanner::seen(const Antenna& antenna, const QList<NestBandFigures>& figures)
{
    seen_designs_ << antenna;
    seen_figures_ << figures;
}

void NestPlanner::tell_before(const DesignEvaluation& design, const DesignEvaluation& yardstick)
{
    at_ = design;
    current_ = result_.design = result_.before;
    current_figures_ = result_.before_figures = result_.figures = whole_figures(design);
    variables_ = nest_variables(current_, result_.input.spreaders);
    moved_.clear();
    // The references: the Pre-calc loops as mounted, each reflector re-tuned
    // alone (the loops alone measured on the bands' own designs serve: a
    // loop's reactance slope hardly changes with a few per cent of size).
    NestModelParts parts;
    parts.design = this->yardstick();
    parts.variables = nest_variables(parts.design, result_.input.spreaders);
    parts.at = yardstick;
    parts.slopes = slopes_;
    result_.references = reflector_references(NestModel(parts), result_.input);
    seen(current_, current_figures_);
    step_ = Step::Moves;
}

bool NestPlanner::prepare_moves()
{
    if (moved_.size() == variables_.size()) {
        step_ = Step::Candidate;
        return false;
    }
    variables_ = nest_variables(current_, result_.input.spreaders);
    ask_.options = ported_options();
    if (result_.input.unused.kind != UnusedFeed::Open)
        for (FrequencySteps& steps : ask_.options.frequencies) {
            steps.start += (steps.count / 2) * steps.step;
            steps.count = 1;
        }
    for (int v = 0; v < int(variables_.size()); ++v) {
        if (variables_[v].kind == NestVariable::Kind::Size)
            continue;
        Point x(variables_.size(), 0.0);
        x[v] = kMoveStep;
        ask_.designs << varied(current_, variables_, x);
    }
    if (ask_.designs.isEmpty()) {
        moved_ = QList<DesignEvaluation>(variables_.size());
        step_ = Step::Candidate;
        return false;
    }
    return true;
}

void NestPlanner::tell_moves(const QList<DesignEvaluation>& designs)
{
    moved_ = QList<DesignEvaluation>(variables_.size());
    int k = 0;
    for (int v = 0; v < int(variables_.size()); ++v)
        if (variables_[v].kind != NestVariable::Kind::Size)
            moved_[v] = designs.value(k++);
    step_ = Step::Candidate;
}

bool NestPlanner::prepare_candidate()
{
    for (;;) {
        if (result_.steps >= result_.input.steps || reach_ < kLeastReach) {
            end_steps();
            return false;
        }
        const NestWeights weights = step_weights(result_.steps, result_.input.steps);
        const NestModel m = model();
        const auto value = [&](const Point& x) {
            const QList<BandEvaluation> bands = m.predict(x);
            QList<NestBandFigures> figures;
            for (int b = 0; b < int(bands.size()); ++b)
                figures << nest_band_figures(bands[b], model_bands_.value(b));
            return nest_objective(figures, result_.references, weights);
        };
        const VariableBox box = variable_box(current_, variables_);
        Point low = box.low, high = box.high;
        for (std::size_t i = 0; i < low.size(); ++i) {
            low[i] = std::max(low[i], -kReach * reach_);
            high[i] = std::min(high[i], kReach * reach_);
        }
        const Point here(variables_.size(), 0.0);
        const BoxClimb climb = climb_in_box(value, here, low, high);
        candidate_ = varied(current_, variables_, climb.point);
        foretold_ = climb.value - value(here);
        if (candidate_ != current_) {
            ask_.designs = {candidate_};
            ask_.options = ported_options();
            return true;
        }
        // The model sees nothing better within reach, to the millimetre: nearer then.
        reach_ *= kNarrow;
        ++result_.steps;
    }
}

void NestPlanner::tell_candidate(const DesignEvaluation& design)
{
    const QList<NestBandFigures> figures = whole_figures(design);
    ++result_.candidates;
    seen(candidate_, figures);
    const NestWeights weights = step_weights(result_.steps, result_.input.steps);
    const double now = nest_objective(current_figures_, result_.references, weights);
    const double then = nest_objective(figures, result_.references, weights);
    ++result_.steps;
    if (!(then > now)) {
        reach_ *= kNarrow;
        step_ = Step::Candidate;
        return;
    }
    if (then - now >= 0.5 * foretold_)
        reach_ = std::min(kMostReach, reach_ * kWiden);
    at_ = design;
    current_ = candidate_;
    current_figures_ = figures;
    moved_.clear(); // answered anew around it
    step_ = Step::Moves;
}

void NestPlanner::end_steps()
{
    const int closest = closest_design(seen_figures_, result_.references, NestWeights());
    if (closest >= 0) {
        result_.design = seen_designs_[closest];
        result_.figures = seen_figures_[closest];
    }
    result_.resonances = loop_resonances(result_.design);
    const QList<int> bands = resonant_bands(result_.resonances);
    result_.unused_figures = QList<QList<UnusedFigures>>(result_.input.bands.size());
    for (int b : bands)
        result_.unused_figures[b] << UnusedFigures{result_.input.unused.kind, result_.figures[b]};
    for (UnusedFeed kind : {UnusedFeed::Open, UnusedFeed::Shorted, UnusedFeed::Terminated})
        if (kind != result_.input.unused.kind)
            unused_left_ << kind;
    step_ = Step::Unused;
}
