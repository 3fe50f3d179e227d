/*
 * Evaluates designs in up to two rounds of solver runs: take-off angles first where they are
 * needed, then figures and patterns read at the resulting elevations. Both rounds pass through
 * start_jobs, which turns groups of jobs into decks, and batch_finished, which reads the reports
 * into outcome_ and then queues the second round or finishes. Reports find their bands by position
 * alone: the batch's runs follow groups_, whose indices point into jobs_, whose entries index
 * designs_ and outcome_ alike. These must therefore stay unchanged from the start of a batch until
 * its reports are read.
 */
#include "evaluator/evaluator.h"
#include "base/wait_for_end.h"

#include "base/number_forms.h"
#include "design/antenna_check.h"
#include "nec/structure_deck.h"
#include "nec/takeoff.h"

namespace {

QString band_words(const QList<Antenna>& designs, const EvaluationJob& job)
{
    QString words = QStringLiteral("the %1 MHz band").arg(general_text(designs[job.design].bands[job.band].frequency));
    // A lone design needs no number; among several they count from 1, so index 0 reads "of design
    // 1".
    if (designs.size() > 1)
        words += QStringLiteral(" of design %1").arg(job.design + 1);
    return words;
}

QList<Problem> design_problems(const QList<Antenna>& designs)
{
    QList<Problem> problems;
    for (qsizetype d = 0; d < designs.size(); ++d)
        for (Problem problem : antenna_problems(designs[d])) {
            // The sentence is filled in last, so a percent sign and digit inside it cannot be
            // taken for a place marker.
            if (designs.size() > 1)
                problem.sentence = QStringLiteral("Design %1: %2").arg(d + 1).arg(problem.sentence);
            problems.append(problem);
        }
    return problems;
}

// The run's work in words, for the sentence about a run stopped at its time
// limit (%1 its frequencies, %2 its ground): "the sweep of %1 %2", "the run
// of 12 designs at %1 %2".
QString run_words(const QList<EvaluationJob>& jobs)
{
    const QString kind = run_name(jobs);
    if (jobs.size() == 1) {
        if (kind == QLatin1String("takeoff"))
            return QStringLiteral("the search for the take-off angle %2");
        if (kind == QLatin1String("pattern"))
            return QStringLiteral("the pattern %2");
        return QStringLiteral("the sweep of %1 %2");
    }
    // Joined with + because arg() would fill the %1 and %2 that have to survive into the returned
    // text. Twelve take-off jobs of different designs give "the search for the take-off angles of
    // 12 designs %2".
    const QString count = QString::number(jobs.size()) + QLatin1Char(' ') + structures_noun(jobs);
    if (kind == QLatin1String("takeoff"))
        return QStringLiteral("the search for the take-off angles of ") + count + QStringLiteral(" %2");
    if (kind == QLatin1String("pattern"))
        return QStringLiteral("the patterns of ") + count + QStringLiteral(" %2");
    return QStringLiteral("the run of ") + count + QStringLiteral(" at %1 %2");
}

} // namespace

Evaluator::Evaluator(QObject* parent) : QObject(parent)
{
    // value() yields an empty group for an index out of range, so the count is then 0. Runs of the
    // first round are added to those ended in this one: after 3 take-off runs, the first figures
    // run to end reports 4.
    connect(&batch_, &SolverBatch::run_finished, this, [this](int index, int ended, int) {
        emit run_finished(int(groups_.value(index).size()));
        emit progress(runs_before_ + ended, runs_total_);
    });
    connect(&batch_, &SolverBatch::finished, this, &Evaluator::batch_finished);
}

Evaluator::~Evaluator() = default;

QList<Problem> Evaluator::start(const QList<Antenna>& designs, const EvaluationOptions& options,
                                const SolverSettings& solver)
{
    if (running_)
        return {{{Field::Antenna}, QStringLiteral("The evaluation is still running.")}};
    // Checked before any member changes, so a refused start leaves the previous outcome readable.
    const QList<Problem> problems = design_problems(designs);
    if (!problems.isEmpty())
        return problems;
    designs_ = designs;
    options_ = options;
    solver_ = solver;
    outcome_ = EvaluationOutcome();
    // outcome_ gets an entry for each design and band up front, so a job's two indices are valid
    // in it before anything is computed.
    for (const Antenna& antenna : designs) {
        DesignEvaluation design;
        for (int b = 0; b < int(antenna.bands.size()); ++b) {
            BandEvaluation band;
            // Bands beyond the end of the given list keep elevation 0 until a take-off round sets
            // it.
            if (antenna.installation.over_ground() && b < options.elevations.size())
                band.elevation = options.elevations[b];
            design.bands.append(band);
        }
        outcome_.designs.append(design);
    }
    running_ = true;
    cancel_asked_ = false;
    runs_before_ = 0;
    const QList<EvaluationJob> takeoff = takeoff_jobs(designs_, options_);
    // Planned before any take-off angle is known, so this counts bands that may still drop out;
    // start_jobs corrects the total later.
    const QList<EvaluationJob> figures = figure_jobs(designs_, outcome_.designs, options_);
    runs_total_ = int(run_groups(int(takeoff.size()), options_.parallel).size())
        + int(run_groups(int(figures.size()), options_.parallel).size());
    // The first runs start at once (their folder and processes exist when
    // start() returns); finished() never comes from inside start().
    if (!takeoff.isEmpty())
        start_takeoff();
    else if (!figures.isEmpty())
        start_figures();
    else
        QMetaObject::invokeMethod(this, &Evaluator::start_figures, Qt::QueuedConnection);
    return {};
}

void Evaluator::cancel()
{
    if (!running_)
        return;
    // Between the rounds no batch is running and start_figures is only queued. The flag makes
    // start_jobs end the evaluation as cancelled there instead of launching the second round.
    cancel_asked_ = true;
    if (batch_.running())
        batch_.cancel();
}

void Evaluator::start_takeoff()
{
    takeoff_runs_ = true;
    start_jobs(takeoff_jobs(designs_, options_));
}

void Evaluator::start_figures()
{
    // Set before start_jobs, which reads it for the progress total; batch_finished reads it later
    // to tell whether another round follows.
    takeoff_runs_ = false;
    // The jobs are worked out afresh rather than kept from start(), because outcome_ now holds the
    // found elevations and the problems of bands without one.
    start_jobs(figure_jobs(designs_, outcome_.designs, options_));
}

void Evaluator::start_jobs(const QList<EvaluationJob>& jobs)
{
    if (cancel_asked_)
        return finish(EvaluationOutcome::State::Cancelled);
    // Having nothing to run counts as success, for instance when neither figures nor a pattern was
    // asked for.
    if (jobs.isEmpty())
        return finish(EvaluationOutcome::State::Done);
    jobs_ = jobs;
    groups_ = run_groups(int(jobs.size()), options_.parallel);
    QList<BatchDeck> decks;
    for (const QList<int>& group : groups_) {
        QList<QStringList> structures;
        QList<EvaluationJob> grouped;
        for (int i : group) {
            const EvaluationJob& job = jobs[i];
            // The elevation comes from outcome_, not from the options, so that an angle found in
            // the first round reaches the deck.
            structures << job_deck(designs_[job.design], job, options_,
                                   outcome_.designs[job.design].bands[job.band].elevation);
            grouped << job;
        }
        // The size is read before the append, so names count from 1, as in "sweep-1" and
        // "sweep-2".
        decks.append({QStringLiteral("%1-%2").arg(run_name(grouped)).arg(decks.size() + 1), structure_deck(structures),
                      run_words(grouped)});
    }
    outcome_.solver_runs += int(decks.size());
    // With 2 take-off runs and 4 figures runs planned, a second round of only 3 lowers the total
    // from 6 to 5.
    if (!takeoff_runs_)
        runs_total_ = runs_before_ + int(decks.size()); // bands without a take-off angle drop out
    emit progress(runs_before_, runs_total_);
    batch_.start(decks, solver_, options_.parallel, options_.purpose);
}

// Stores one structure's report in its band. A returned sentence fails the whole evaluation; an
// empty one lets reading go on.
QString Evaluator::read_job(const EvaluationJob& job, const QByteArray& report, const QString& ending)
{
    const AntennaBand& band = designs_[job.design].bands[job.band];
    BandEvaluation& result = outcome_.designs[job.design].bands[job.band];
    const QList<FrequencyBlock> blocks = parse_report(report);
    if (job.takeoff) {
        const std::optional<double> angle = takeoff_from_report(blocks, forward_phi(band));
        if (angle) {
            result.elevation = *angle;
            result.takeoff_found = true;
        } else {
            // Recorded on the band alone, and the return below stays empty, so one band without an
            // angle does not stop the others.
            result.problem = QStringLiteral("The solver gave no finite gains in the vertical plane through the boom "
                                            "for %1, so its take-off angle could not be found.")
                                 .arg(band_words(designs_, job));
        }
        return {};
    }
    // Kept blocks are not checked for completeness here; the ending travels with them so the
    // caller can explain what is absent.
    if (job.pattern || options_.keep_reports) {
        (job.pattern ? result.pattern : result.sweep) = KeptReport{blocks, ending};
        return {};
    }
    // The expected points come from the band's steps, not from the report, so a frequency absent
    // from the report can be noticed.
    const QList<double> frequencies = step_frequencies(band_steps(designs_[job.design], job.band, options_));
    const Antenna& antenna = designs_[job.design];
    const QString problem = options_.ports
        ? read_port_figures(blocks, frequencies, forward_phi(band), antenna_ports(antenna),
                            feed_port(antenna, job.band), result)
        : read_figures(blocks, frequencies, forward_phi(band), result);
    return problem.isEmpty() ? problem : problem + QStringLiteral(" (%1)").arg(band_words(designs_, job));
}

// Stops at the first problem. Bands already filled by then do not reach the caller, since finish()
// clears the designs of a failed evaluation.
QString Evaluator::read_runs()
{
    const QList<DeckRun>& runs = batch_.runs();
    for (qsizetype r = 0; r < groups_.size(); ++r) {
        QList<EvaluationJob> grouped;
        for (int i : groups_[r])
            grouped << jobs_[i];
        QList<QByteArray> parts;
        const QString missing =
            run_parts(runs[r], int(grouped.size()), structures_noun(grouped), batch_.solver(), parts);
        if (!missing.isEmpty())
            return missing;
        // Part i of run r belongs to job groups_[r][i]: with groups {0, 1} and {2, 3}, part 1 of
        // run 1 is job 3.
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const QString problem = read_job(jobs_[groups_[r][i]], parts[i], run_ending(runs[r], batch_.solver()));
            if (!problem.isEmpty())
                return problem + SolverService::said(runs[r].outcome, runs[r].report);
        }
    }
    return {};
}

void Evaluator::batch_finished()
{
    // Keeps a batch signal that arrives after the end from emitting finished() twice.
    if (!running_)
        return;
    if (batch_.state() != RunState::Done)
        return finish(batch_.state(), batch_.failure());
    const QString problem = read_runs();
    if (!problem.isEmpty())
        return finish(EvaluationOutcome::State::Failed, Failure{problem});
    if (!takeoff_runs_)
        return finish(EvaluationOutcome::State::Done);
    runs_before_ += int(groups_.size());
    // The next round starts from the event loop, not from inside the batch's own signal.
    QMetaObject::invokeMethod(this, &Evaluator::start_figures, Qt::QueuedConnection);
}

void Evaluator::finish(EvaluationOutcome::State state, const std::optional<Failure>& failure)
{
    outcome_.state = state;
    outcome_.failure = failure;
    if (state != EvaluationOutcome::State::Done)
        outcome_.designs.clear();
    // Cleared before the signal, so slots of finished() see running() false and the final outcome.
    running_ = false;
    emit finished();
}

EvaluationOutcome evaluate(const QList<Antenna>& designs, const EvaluationOptions& observation,
                           const SolverSettings& solver, const std::function<void(int, int)>& progress)
{
    Evaluator evaluator;
    // Connected before start(), which already emits a first progress report when it launches runs.
    if (progress)
        QObject::connect(&evaluator, &Evaluator::progress, &evaluator, progress);
    const QList<Problem> problems = evaluator.start(designs, observation, solver);
    // A refused start emits no finished(), so waiting for it would not end.
    if (!problems.isEmpty()) {
        EvaluationOutcome outcome;
        outcome.state = EvaluationOutcome::State::Failed;
        outcome.failure = Failure{problems_text(problems)};
        return outcome;
    }
    wait_for_end(evaluator);
    return evaluator.outcome();
}
