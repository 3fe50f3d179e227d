#include "analysis/analysis_engine.h"

#include "analysis/analysis_assembly.h"
#include "analysis/analysis_decks.h"
#include "base/text_file.h"
#include "nec/report_parser.h"
#include "nec/solver_process.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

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

QList<InputProblem> AnalysisEngine::start(const QuadDesign& model, const AnalysisOptions& options,
                                          const SolverSettings& solver)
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
    solver_ = SolverService(solver);
    if (!solver_.find()) {
        fail_soon(SolverService::not_found_sentence());
        return {};
    }

    dir_ = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("halvane-analysis-XXXXXX")));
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
        run->solver->start(solver_.job(dir_->path(), run->deck, run->report));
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
    const QString failure = solver_.stopped_sentence(outcome, QStringLiteral("the %1 deck").arg(run.name));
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
        if (outcome.crashed || outcome.exit_code != 0)
            problem += QStringLiteral(" ") + solver_.ended_words(outcome) + QStringLiteral(".");
        return problem + SolverService::said(outcome, report);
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
        const QuadDesign model = result.model;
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

AnalysisOutcome run_analysis(const QuadDesign& model, const AnalysisOptions& options, const SolverSettings& solver)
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
