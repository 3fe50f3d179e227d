#include "analysis/analysis_engine.h"

#include "analysis/analysis_assembly.h"
#include "analysis/analysis_decks.h"
#include "nec/private_folder.h"
#include "nec/report_parser.h"
#include "nec/solver_locator.h"
#include "nec/solver_process.h"
#include "nec/solver_words.h"
#include "nec/text_file.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

struct AnalysisEngine::Run {
    QString name; // "sweep" or "pattern", as the messages call it
    QString deck; // file names in the private folder
    QString report;
    bool ended = false;
    std::unique_ptr<SolverProcess> solver = std::make_unique<SolverProcess>();
};

AnalysisEngine::AnalysisEngine(QObject* parent) : QObject(parent) {}

AnalysisEngine::~AnalysisEngine()
{
    running_ = false;
    runs_.clear(); // ends the solvers before their folder goes
}

QString AnalysisEngine::folder() const
{
    return dir_ ? dir_->path() : QString();
}

QList<qint64> AnalysisEngine::solver_process_ids() const
{
    QList<qint64> ids;
    for (const auto& run : runs_)
        if (run->solver->running())
            ids << run->solver->process_id();
    return ids;
}

QList<InputProblem> AnalysisEngine::start(const AnalysisModel& model, const AnalysisOptions& options,
                                          const AnalysisSolver& solver)
{
    if (running_)
        return {{AnalysisField::Model, QStringLiteral("The analysis is still running.")}};
    QList<InputProblem> problems = check_analysis_input(model, options);
    if (!options.sweep && !options.pattern)
        problems.append({AnalysisField::Model, QStringLiteral("Neither the sweep nor the pattern was asked for.")});
    if (!problems.isEmpty())
        return problems;

    outcome_ = AnalysisOutcome();
    outcome_.result.model = model;
    outcome_.result.options = options;
    outcome_.result.forward_phi = forward_phi(model);
    runs_.clear();
    running_ = true;
    finish_queued_ = false;
    timeout_ms_ = solver.timeout_ms;

    const QString program = solver.program.isEmpty() ? find_solver_on_path() : solver.program;
    if (program.isEmpty()) {
        fail_soon(QStringLiteral("No NEC-2 solver was found: neither nec2++ nor nec2c is on the search path "
                                 "(PATH). Install one of them, for instance the nec2c package."));
        return {};
    }
    solver_name_ = QFileInfo(program).fileName();

    dir_ = std::make_unique<PrivateFolder>(QStringLiteral("analysis"));
    if (!dir_->isValid()) {
        fail_soon(QStringLiteral("A private folder for the analysis could not be created in %1: %2.")
                      .arg(QDir::tempPath(), dir_->errorString()));
        return {};
    }

    struct Deck {
        bool wanted;
        const char* name;
        QStringList lines;
    };
    const Deck decks[] = {{options.sweep, "sweep", options.sweep ? sweep_deck(model, options) : QStringList()},
                          {options.pattern, "pattern", options.pattern ? pattern_deck(model) : QStringList()}};
    for (const Deck& deck : decks) {
        if (!deck.wanted)
            continue;
        auto run = std::make_unique<Run>();
        run->name = QString::fromLatin1(deck.name);
        run->deck = run->name + QStringLiteral(".nec");
        run->report = run->name + QStringLiteral(".out");
        QFile file(dir_->filePath(run->deck));
        const QByteArray bytes = crlf_lines(deck.lines);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
            fail_soon(QStringLiteral("The %1 deck %2 could not be written: %3.")
                          .arg(run->name, file.fileName(), file.errorString()));
            return {};
        }
        runs_.push_back(std::move(run));
    }

    // Both runs are under way before either can end.
    for (const auto& run : runs_) {
        Run* r = run.get();
        connect(r->solver.get(), &SolverProcess::finished, this, [this, r] { run_ended(*r); });
    }
    emit progress(0, int(runs_.size()));
    for (const auto& run : runs_) {
        if (outcome_.state != AnalysisOutcome::State::Done) {
            // The first run could not be started: the second one is not started either.
            run->ended = true;
            finish_soon();
            continue;
        }
        SolverJob job;
        job.program = program;
        job.folder = dir_->path();
        job.deck = run->deck;
        job.report = run->report;
        job.timeout_ms = timeout_ms_;
        run->solver->start(job);
    }
    return {};
}

void AnalysisEngine::cancel()
{
    if (!running_ || outcome_.state != AnalysisOutcome::State::Done)
        return;
    outcome_.state = AnalysisOutcome::State::Cancelled;
    for (const auto& run : runs_)
        run->solver->cancel();
    finish_soon();
}

void AnalysisEngine::run_ended(Run& run)
{
    if (run.ended)
        return;
    run.ended = true;
    int ended = 0;
    for (const auto& r : runs_)
        ended += r->ended ? 1 : 0;
    emit progress(ended, int(runs_.size()));

    const SolverOutcome& outcome = run.solver->outcome();
    QString failure;
    if (!outcome.started)
        failure = QStringLiteral("The solver %1 could not be started: %2.").arg(solver_name_, outcome.start_error);
    else if (outcome.timed_out)
        failure = QStringLiteral("The solver %1 was still running after %2 s on the %3 deck and was stopped. "
                                 "The model may be degenerate, for instance with wires of zero length.")
                      .arg(solver_name_)
                      .arg(timeout_ms_ / 1000.0)
                      .arg(run.name);
    else if (outcome.cancelled)
        failure =
            QStringLiteral("The solver %1 was stopped before it finished the %2 deck.").arg(solver_name_, run.name);
    if (!failure.isEmpty() && outcome_.state == AnalysisOutcome::State::Done) {
        // One failed run fails the analysis: the other one is not waited for.
        outcome_.state = AnalysisOutcome::State::Failed;
        outcome_.error = failure;
        for (const auto& r : runs_)
            r->solver->cancel();
    }
    if (ended == int(runs_.size()))
        finish_soon();
}

void AnalysisEngine::fail_soon(const QString& sentence)
{
    outcome_.state = AnalysisOutcome::State::Failed;
    outcome_.error = sentence;
    finish_soon();
}

void AnalysisEngine::finish_soon()
{
    // Never from inside a solver's own signal, which may come from a cancel()
    // that is still walking the runs: the runs are let go only once that is over.
    if (finish_queued_)
        return;
    finish_queued_ = true;
    QMetaObject::invokeMethod(this, &AnalysisEngine::finish, Qt::QueuedConnection);
}

QString AnalysisEngine::read_reports()
{
    for (const auto& run : runs_) {
        QFile file(dir_->filePath(run->report));
        const QByteArray report = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        const QList<FrequencyBlock> blocks = parse_report(report);
        QString problem = run->name == QLatin1String("sweep") ? take_sweep(blocks, outcome_.result)
                                                              : take_pattern(blocks, outcome_.result);
        if (problem.isEmpty())
            continue;
        const SolverOutcome& outcome = run->solver->outcome();
        if (outcome.crashed)
            problem += QStringLiteral(" The solver %1 crashed.").arg(solver_name_);
        else if (outcome.exit_code != 0)
            problem +=
                QStringLiteral(" The solver %1 ended with exit code %2.").arg(solver_name_).arg(outcome.exit_code);
        const QString words = solver_words(outcome, report);
        if (!words.isEmpty())
            problem += QStringLiteral(" It said: ") + words;
        return problem;
    }
    return {};
}

void AnalysisEngine::finish()
{
    finish_queued_ = false;
    if (!running_)
        return;
    if (outcome_.state == AnalysisOutcome::State::Done) {
        const QString problem = read_reports();
        if (!problem.isEmpty()) {
            outcome_.state = AnalysisOutcome::State::Failed;
            outcome_.error = problem;
        }
    }
    if (outcome_.state != AnalysisOutcome::State::Done) {
        AnalysisResult& result = outcome_.result;
        const AnalysisModel model = result.model;
        const AnalysisOptions options = result.options;
        result = AnalysisResult();
        result.model = model;
        result.options = options;
    }
    running_ = false;
    runs_.clear();
    dir_.reset();
    emit finished();
}

AnalysisOutcome run_analysis(const AnalysisModel& model, const AnalysisOptions& options, const AnalysisSolver& solver)
{
    AnalysisEngine engine;
    QEventLoop loop;
    QObject::connect(&engine, &AnalysisEngine::finished, &loop, &QEventLoop::quit);
    const QList<InputProblem> problems = engine.start(model, options, solver);
    if (!problems.isEmpty()) {
        AnalysisOutcome outcome;
        outcome.state = AnalysisOutcome::State::Failed;
        outcome.error = problems_text(problems);
        return outcome;
    }
    if (engine.running())
        loop.exec();
    return engine.outcome();
}
