#pragma once

#include "evaluator/evaluator.h"
#include "tolerance/side_search.h"
#include "tolerance/tolerance_result.h"

#include <QObject>
#include <memory>

// A tolerance study, through the evaluator: first the design alone (over a
// ground, its take-off angle found there, where every build's gains are then
// read); then in one batch the builds a step either side of each dimension
// and the random builds at the input's errors; then random builds at other
// side tolerances until the largest that keeps the limits is known. Every
// batch goes to the solver several structures to a run, two runs at once.
// start() returns at once, finished() follows once, whatever the end.
class ToleranceEngine : public QObject {
    Q_OBJECT
public:
    explicit ToleranceEngine(QObject* parent = nullptr);
    ~ToleranceEngine() override;

    // Checks the input; with problems nothing runs and they are returned,
    // one sentence each.
    QStringList start(const ToleranceInput& input, const SolverSettings& solver = SolverSettings());
    // Ends every solver run; finished() follows.
    void cancel();

    bool running() const { return running_; }
    const ToleranceOutcome& outcome() const { return outcome_; }

signals:
    void progress(const ToleranceProgress& progress);
    void finished();

private:
    enum class Step { Design, Spread, Search };
    void evaluate(const QList<Antenna>& builds, const QString& step);
    void evaluation_finished();
    QString read_design(const EvaluationOutcome& evaluation);
    void read_spread(const EvaluationOutcome& evaluation);
    void read_search(const EvaluationOutcome& evaluation);
    void search_next();
    QList<BuildFigures> figures_of(const EvaluationOutcome& evaluation, qsizetype from, qsizetype count) const;
    QList<Antenna> random_builds(double side) const;
    void finish(RunState state, const std::optional<Failure>& failure = std::nullopt);

    bool running_ = false;
    bool cancel_asked_ = false;
    Step step_ = Step::Design;
    double trying_side_ = 0;
    ToleranceOutcome outcome_;
    SolverSettings solver_;
    QList<Dimension> dimensions_;       // for the sensitivities
    QList<Dimension> build_dimensions_; // the random builds vary
    QList<QList<double>> unit_errors_;  // the same at every tolerance
    std::unique_ptr<SideSearch> search_;
    QString step_words_;
    Evaluator evaluator_;
};

// Runs a study and waits for its end in an event loop of its own, for a
// program without a window. Input problems come back as a failure.
ToleranceOutcome run_tolerance(const ToleranceInput& input, const SolverSettings& solver = SolverSettings(),
                               const std::function<void(const ToleranceProgress&)>& progress = {});

// The input's problems, one sentence each: the band's (band/band_check.h),
// the number of builds, negative errors, a share outside (0, 1].
QStringList tolerance_problems(const ToleranceInput& input);
