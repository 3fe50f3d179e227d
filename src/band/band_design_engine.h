#pragma once

#include "band/band_figures.h"
#include "band/band_space.h"
#include "base/failure.h"
#include "evaluator/evaluator.h"

#include <QObject>
#include <memory>
#include <optional>

class Search;

struct BandDesignResult {
    BandInput input;
    QuadDesign design; // the best design found, lengths to the millimetre
    BandFigures figures;
    bool meets_limits = false; // else it is the closest design, and figures say by how much it misses
    bool has_before = false;   // the model the user had was evaluated too
    QuadDesign before;
    BandFigures before_figures;
    QString before_problem; // why the model before has no figures, when it has none
    int candidates = 0;     // designs evaluated
    int solver_runs = 0;
    bool budget_spent = false; // the search ended on its budget rather than converged
    // Over a ground: the take-off angle the gains were read at (input.elevation),
    // found for Pre-calc's design at the band's centre.
    bool over_ground() const { return input.installation.over_ground(); }
};

struct BandDesignOutcome {
    using State = RunState;
    State state = State::Done;
    std::optional<Failure> failure; // why, when Failed
    BandDesignResult result;
};

// Where a search stands, for its progress line.
struct BandProgress {
    BandGoal goal = BandGoal::FrontToBack;
    int candidates = 0; // tried so far
    int budget = 0;
    bool has_best = false;
    bool best_meets_limits = false;
    BandFigures best;
};

// Designs for a band without a window. Over a ground, one solver run first
// finds the take-off angle of Pre-calc's design at the band's centre, and
// every design's gains are read there. Then the search over the three lengths
// (band_space.h), each batch of candidates through the evaluator: several to
// a solver run, two runs at once, in a private temporary folder of its own
// (the working folder's i.txt and o.txt are never touched). The model the
// user had is evaluated after the first batch, in a run of its own, so that
// a failure there stops nothing else. Driven by the
// evaluator's signals: start() returns at once, the window stays responsive,
// finished() follows once, whatever the end. No thread and no event loop of
// its own.
class BandDesignEngine : public QObject {
    Q_OBJECT
public:
    explicit BandDesignEngine(QObject* parent = nullptr);
    ~BandDesignEngine() override; // runs still going are ended with their groups

    // Checks the input; with problems nothing runs and they are returned.
    // `before`, when given, is the model the user had: it is evaluated over
    // the band too, in a run of its own, for the comparison (a failure there
    // leaves it without figures and does not stop the design).
    QList<BandProblem> start(const BandInput& input, const std::optional<QuadDesign>& before = std::nullopt,
                             const SolverSettings& solver = SolverSettings(), int budget = kBandBudget);

    // Ends every solver run and its process group; finished() follows.
    void cancel();

    bool running() const { return running_; }
    const BandDesignOutcome& outcome() const { return outcome_; }

    // While running: the private folder of the current runs and the solver processes' ids.
    QString folder() const { return evaluator_.folder(); }
    QList<qint64> solver_process_ids() const { return evaluator_.solver_process_ids(); }

signals:
    void progress(const BandProgress& progress);
    void finished();

private:
    // What the evaluator is doing: finding the take-off angle, evaluating the
    // model the user had, or evaluating a batch of candidates.
    enum class Step { Takeoff, Before, Candidates };

    void find_takeoff();
    void evaluate_before();
    void next_batch();
    void run_finished(int structures);
    void evaluation_finished();
    QString read_takeoff();
    void read_before();
    void read_candidates();
    void take_if_better(const QuadDesign& design, const BandFigures& figures);
    void finish(BandDesignOutcome::State state, const std::optional<Failure>& failure = std::nullopt);

    bool running_ = false;
    bool cancel_asked_ = false;
    Step step_ = Step::Candidates;
    bool before_pending_ = false; // the model the user had is still to be evaluated
    SolverSettings solver_;
    BandDesignOutcome outcome_;
    BandProgress progress_;
    Score best_score_;
    std::unique_ptr<Search> search_;
    QList<QuadDesign> candidates_; // of the batch that runs, in order
    QList<int> evaluated_;         // the candidates given to the evaluator (the others have problems)
    Evaluator evaluator_;
};

// Runs a design and waits for its end in an event loop of its own, for a
// program without a window (the command line). Input problems come back as a
// failure naming them. `progress` sees every progress report.
BandDesignOutcome run_band_design(const BandInput& input, const std::optional<QuadDesign>& before = std::nullopt,
                                  const SolverSettings& solver = SolverSettings(), int budget = kBandBudget,
                                  const std::function<void(const BandProgress&)>& progress = {});
