/*
 * Runs a list of decks through parallel solver processes in one private folder and keeps each
 * outcome and report in memory. start() writes the decks and launches the first runs; each run
 * that ends launches the next through run_ended(). Failure and cancelling change state_, which
 * stops further launches. Every ending passes through finish_soon() to a queued finish(), so an
 * event loop has to run before finished() is emitted.
 */
#include "nec/solver_batch.h"

#include "base/text_file.h"
#include "nec/private_folder.h"
#include "nec/solver_process.h"
#include "nec/solver_time_limit.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>

SolverBatch::SolverBatch(QObject* parent) : QObject(parent) {}

SolverBatch::~SolverBatch()
{
    running_ = false;
    processes_.clear(); // ends the solvers before their folder goes
}

QString SolverBatch::folder() const
{
    return dir_ ? dir_->path() : QString();
}

QList<qint64> SolverBatch::solver_process_ids() const
{
    QList<qint64> ids;
    for (const auto& process : processes_)
        if (process->running())
            ids << process->process_id();
    return ids;
}

void SolverBatch::start(const QList<BatchDeck>& decks, const SolverSettings& settings, int parallel,
                        const QString& purpose)
{
    processes_.clear();
    dir_.reset();
    runs_.clear();
    running_ = true;
    finish_queued_ = false;
    // Done here means that nothing has gone wrong so far; launching, cancelling and failing a run
    // all test for it. It tells the result only once running() is false.
    state_ = State::Done;
    failure_.reset();
    parallel_ = qMax(1, parallel);
    next_ = 0;
    ended_ = 0;
    for (const BatchDeck& deck : decks) {
        const SolverWork work = deck_work(deck.lines);
        runs_.append(DeckRun{deck.name, false, SolverOutcome(), QByteArray(),
                             solver_time_limit_ms(work, settings.timeout_ms), work_words(deck.what, deck.name, work)});
    }

    solver_ = SolverService(settings);
    if (!solver_.find())
        return fail(SolverService::not_found_sentence());
    if (decks.isEmpty())
        return finish_soon();

    dir_ = std::make_unique<PrivateFolder>(purpose);
    if (!dir_->isValid())
        return fail(QStringLiteral("A private folder for the solver runs could not be created in %1: %2.")
                        .arg(QDir::tempPath(), dir_->errorString()));
    // All decks are on disk before the first solver starts, so a failed write leaves no solver to
    // stop. Deck names must differ within a batch, as the .nec and .out names are built from them.
    // The flush brings out write errors that buffering would hide until the file closes.
    for (const BatchDeck& deck : decks) {
        QFile file(dir_->filePath(deck.name + QStringLiteral(".nec")));
        const QByteArray bytes = crlf_lines(deck.lines);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
            return fail(QStringLiteral("The %1 deck %2 could not be written: %3.")
                            .arg(deck.name, file.fileName(), file.errorString()));
    }
    for (int i = 0; i < decks.size(); ++i) {
        processes_.push_back(std::make_unique<SolverProcess>());
        connect(processes_.back().get(), &SolverProcess::finished, this, [this, i] { run_ended(i); });
    }
    // With 8 decks and parallel_ at 3, runs 0 to 2 start here and the other five as earlier ones
    // end. Surplus calls return at once.
    for (int i = 0; i < parallel_; ++i)
        start_next();
}

void SolverBatch::start_next()
{
    if (state_ != State::Done || next_ >= runs_.size())
        return;
    // next_ moves on before the process starts, so a run that ended during start() could not
    // launch the same index again.
    const int i = next_++;
    const QString& name = runs_[i].name;
    SolverJob job = solver_.job(dir_->path(), name + QStringLiteral(".nec"), name + QStringLiteral(".out"));
    job.timeout_ms = runs_[i].limit_ms;
    processes_[size_t(i)]->start(job);
}

void SolverBatch::cancel()
{
    if (!running_ || state_ != State::Done)
        return;
    // Set before the loop, so that a run ending inside cancel() neither launches another nor turns
    // the state into Failed.
    state_ = State::Cancelled;
    for (const auto& process : processes_)
        process->cancel();
    finish_soon();
}

void SolverBatch::run_ended(int index)
{
    DeckRun& run = runs_[index];
    // A run counts once even if its process signals again; ended_ has to reach runs_.size()
    // exactly for the batch to end.
    if (run.ended)
        return;
    run.ended = true;
    ++ended_;
    run.outcome = processes_[size_t(index)]->outcome();
    // Read now because finish() removes the folder. A report that cannot be opened leaves
    // run.report empty.
    QFile report(dir_->filePath(run.name + QStringLiteral(".out")));
    if (report.open(QIODevice::ReadOnly))
        run.report = report.readAll();
    emit run_finished(index, ended_, int(runs_.size()));

    const QString failure = solver_.stopped_sentence(run.outcome, run.work);
    // The state test keeps the first failure's sentence and stops runs that end after a cancel
    // from replacing Cancelled.
    if (!failure.isEmpty() && state_ == State::Done) {
        // One failed run fails the batch: the others are not waited for.
        fail(failure);
        for (const auto& process : processes_)
            process->cancel();
        return;
    }
    if (ended_ == runs_.size())
        finish_soon();
    else
        start_next();
}

void SolverBatch::fail(const QString& sentence)
{
    state_ = State::Failed;
    failure_ = Failure{sentence};
    finish_soon();
}

void SolverBatch::finish_soon()
{
    // Never from inside a solver's own signal, which may come from a cancel()
    // that is still walking the runs: they are let go only once that is over.
    if (finish_queued_)
        return;
    finish_queued_ = true;
    QMetaObject::invokeMethod(this, &SolverBatch::finish, Qt::QueuedConnection);
}

void SolverBatch::finish()
{
    finish_queued_ = false;
    if (!running_)
        return;
    // Cleared before the signal, so a slot on finished() already sees the batch as ended. The
    // processes go before their folder, while runs_ keeps the reports.
    running_ = false;
    processes_.clear();
    dir_.reset();
    emit finished();
}

SolverBatch::State run_batch(SolverBatch& batch, const QList<BatchDeck>& decks, const SolverSettings& settings,
                             int parallel, const QString& purpose)
{
    QEventLoop loop;
    const QMetaObject::Connection done = QObject::connect(&batch, &SolverBatch::finished, &loop, &QEventLoop::quit);
    batch.start(decks, settings, parallel, purpose);
    // finish() is only queued by start(), even on an early failure, so finished() arrives inside
    // this loop and quits it.
    if (batch.running())
        loop.exec();
    QObject::disconnect(done);
    return batch.state();
}
