#pragma once

#include "base/failure.h"
#include "nest/nest_result.h"
#include "optimize/model_search.h"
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
// 2. Those designs mounted together (driven loops in one plane with sloping
//    spreaders, each element's loops in one plane with straight ones, at the
//    mean of the bands' own positions): the figures before.
// 3. Rounds: band after band, each searched near where it stands with all
//    the others present as they stand now (its loops alone change; only it
//    is fed); its best is then seen whole, every band fed, and kept only if
//    the antenna is no worse for it (nest_better). A band within its limits
//    that no other has cost more than a dB since its own search is left
//    alone in the next round. The rounds end when no band moves or after
//    input.rounds.
// 4. For the bands some loop of the design lies near resonance at, their
//    figures with the unused feeds as each other choice has them.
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
    enum class Step { AloneTakeoff, Alone, Before, Round, Whole, Unused, Done };

    void prepare(); // the next ask, moving on past steps with nothing to ask
    bool prepare_alone();
    bool prepare_round();
    void prepare_unused();
    void end_rounds();
    AntennaBand round_band(const Point& point) const;
    bool next_band();
    Antenna alone_antenna(const AntennaBand& band) const;
    EvaluationOptions alone_options(int band) const;
    Antenna mounted(const QList<AntennaBand>& bands) const;
    QList<NestBandFigures> whole_figures(const DesignEvaluation& design) const;
    void tell_alone(const QList<DesignEvaluation>& designs);
    void tell_round(const QList<DesignEvaluation>& designs);
    Score round_score(const QList<BandEvaluation>& bands) const;
    Score climbed(const Score& score) const;
    void tell_whole(const DesignEvaluation& design);
    void tell_unused(const QList<DesignEvaluation>& designs);

    NestResult result_;
    Step step_ = Step::AloneTakeoff;
    NestAsk ask_;
    bool free_positions_ = true;
    int band_ = 0; // of the alone step, then of the round
    std::unique_ptr<Search> search_;
    QList<AntennaBand> alone_bands_;
    QList<NestBandFigures> alone_best_;
    // The rounds: the antenna as it stands, the band being searched (band_), its search.
    Antenna current_; // the design so far (result_.design), its figures result_.figures
    Antenna moved_;   // with the searched band at its best, to be seen whole
    std::unique_ptr<ModelSearch> nearby_;
    QList<int> watched_; // the bands the band's search watches (watched_bands)
    // A candidate's evaluations as the search models them: of the band, then of each watched band.
    QList<BandEvaluation> round_shape_;
    bool round_moved_ = false; // some band of the round moved
    QList<double> searched_;   // each band's goal when its own search last ended
    // The search climbs the goal less a price on the excess (within the
    // limits), or better()'s order (a band outside them reaches them first,
    // its own goal held where it stood).
    bool priced_ = true;
    bool has_round_best_ = false;
    AntennaBand round_best_; // the searched band's best so far, and its score
    Score round_score_;
    QList<UnusedFeed> unused_left_;
};
