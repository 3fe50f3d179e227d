#pragma once

#include "base/failure.h"
#include "nest/nest_model.h"
#include "nest/nest_result.h"
#include "optimize/search.h"

#include <QList>
#include <memory>
#include <optional>
#include <vector>

// What the planner asks the evaluator next.
struct NestAsk {
    QList<Antenna> designs;
    EvaluationOptions options;
};

// The design of a whole antenna as a sequence of evaluations, free of the
// solver (the engine runs what it asks): ask() the designs to evaluate,
// tell() their evaluation, until done().
//
// 1. Each band alone, in turn: over a ground the take-off angle of its
//    Pre-calc start first; then a search over its lengths and distances
//    (element_space.h), the goal on the best of its feeds.
// 2. Each loop of those designs alone, a little smaller and a little larger:
//    the series reactance its size is worth (nest_model.h).
// 3. Those designs mounted together (driven loops in one plane with sloping
//    spreaders, each element's loops in one plane with straight ones, at the
//    mean of the bands' own positions), every port answered: the figures
//    before; and beside them every band's Pre-calc loops mounted the same
//    way, for each band's reference (nest_objective.h).
// 4. Steps of the whole antenna, every band present and every variable
//    free (nest_variables.h): the antenna with each move made a little,
//    whenever it has moved; then the best the model (nest_model.h) finds
//    within a reach of where the antenna stands, evaluated; kept when it is
//    better (nest_objective.h, by the step's weights), the reach grown when
//    the model foretold at least half of it, shrunk when it was no better.
// 5. The closest antenna seen (closest_design), and for the bands some loop
//    of it lies near resonance at, their figures with the unused feeds as
//    each other choice has them.
class NestPlanner {
public:
    explicit NestPlanner(const NestInput& input);
    ~NestPlanner();

    bool done() const { return step_ == Step::Done; }
    const NestAsk& ask() const { return ask_; }
    // The evaluations of ask().designs, in order; a failure when the design
    // cannot go on (a band without a take-off angle).
    std::optional<Failure> tell(const QList<DesignEvaluation>& designs);

    const NestResult& result() const { return result_; }
    // Where the design stands, in words for a progress line.
    QString step_words() const;

private:
    enum class Step { AloneTakeoff, Alone, LoneLoops, Before, Moves, Candidate, Unused, Done };

    void prepare(); // the next ask, moving on past steps with nothing to ask
    bool prepare_alone();
    bool prepare_moves();
    bool prepare_candidate();
    void prepare_unused();
    void end_steps();
    Antenna alone_antenna(const AntennaBand& band) const;
    EvaluationOptions alone_options(int band) const;
    EvaluationOptions ported_options() const;
    Antenna mounted(const QList<AntennaBand>& bands) const;
    Antenna yardstick() const; // every band's Pre-calc loops mounted together
    QList<NestBandFigures> whole_figures(const DesignEvaluation& design) const;
    NestModel model() const;
    void tell_alone(const QList<DesignEvaluation>& designs);
    void tell_before(const DesignEvaluation& design, const DesignEvaluation& yardstick);
    void tell_moves(const QList<DesignEvaluation>& designs);
    void tell_candidate(const DesignEvaluation& design);
    void seen(const Antenna& antenna, const QList<NestBandFigures>& figures);
    void tell_unused(const QList<DesignEvaluation>& designs);

    NestResult result_;
    Step step_ = Step::AloneTakeoff;
    NestAsk ask_;
    bool free_positions_ = true;
    int band_ = 0; // of the alone step
    std::unique_ptr<Search> search_;
    QList<AntennaBand> alone_bands_;
    QList<NestBandFigures> alone_best_;
    // The steps of the whole antenna.
    QList<NestBand> model_bands_;        // the bands as the model's figures judge them: a little inside the limits
    QList<QList<QList<double>>> slopes_; // by band, by loop, by band (nest_model.h)
    Antenna current_;                    // the antenna as it stands
    QList<NestBandFigures> current_figures_;
    DesignEvaluation at_; // its port answers
    QList<NestVariable> variables_;
    QList<DesignEvaluation> moved_; // by variable (nest_model.h)
    double reach_ = 1;              // of the next candidate, in kReach units
    Antenna candidate_;
    double foretold_ = 0; // what the model said the candidate gains
    QList<Antenna> seen_designs_;
    QList<QList<NestBandFigures>> seen_figures_;
    QList<UnusedFeed> unused_left_;
};
