#pragma once

#include "evaluator/evaluator.h"
#include "nest/nest_planner.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

struct NestDesignOutcome {
    using State = RunState;
    State state = State::Done;
    std::optional<Failure> failure; // why, when Failed
    NestResult result;              // complete when Done
};

// Where the design stands, for its progress line.
struct NestProgress {
    QString step; // in words
    int candidates = 0;
};

// Designs every band of an antenna together (nest_planner.h), each step's
// designs through the evaluator: several to a solver run, two runs at once,
// in a private temporary folder. A candidate the antenna's checks refuse (a
// loop into the ground) is not run and counts as not computed. Driven by the
// evaluator's signals: start() returns at once, finished() follows once,
// whatever the end. No thread and no event loop of its own.
class NestDesignEngine : public QObject {
    Q_OBJECT
public:
    explicit NestDesignEngine(QObject* parent = nullptr);
    ~NestDesignEngine() override;

    // Checks the input; with problems nothing runs and they are returned.
    QStringList start(const NestInput& input, const SolverSettings& solver = SolverSettings());
    void cancel();

    bool running() const { return running_; }
    const NestDesignOutcome& outcome() const { return outcome_; }
    QList<qint64> solver_process_ids() const { return evaluator_.solver_process_ids(); }

signals:
    void progress(const NestProgress& progress);
    void finished();

private:
    void next();
    void evaluation_finished();
    void finish(RunState state, const std::optional<Failure>& failure = std::nullopt);

    bool running_ = false;
    bool cancel_asked_ = false;
    SolverSettings solver_;
    std::unique_ptr<NestPlanner> planner_;
    QList<int> evaluated_; // the asked designs given to the evaluator, by index
    NestDesignOutcome outcome_;
    int solver_runs_ = 0;
    Evaluator evaluator_;
};

// Runs a design and waits for its end in an event loop of its own (the
// command line). Input problems come back as a failure naming them.
NestDesignOutcome run_nest_design(const NestInput& input, const SolverSettings& solver = SolverSettings(),
                                  const std::function<void(const NestProgress&)>& progress = {});
