#include "cli/band_runner.h"

#include "cli/csv.h"
#include "cli/limited_runs.h"
#include "nec/private_folder.h"

#include <QHash>
#include <QProcess>

#include <csignal>
#include <memory>
#include <sys/prctl.h>
#include <unistd.h>

// Bands run as child processes of this program, not as threads. The solver
// wait of a command runs an event loop and the session, its boxes and its
// scratch folder assume one command at a time in a process: a child per band
// shares nothing with the others by construction, a band that crashes stays
// in its own row, and each row is produced by exactly the code of a lone run.
// One event loop here watches all the children, so this process has no
// second thread and nothing for two threads to share.

namespace {

struct Band {
    BandRow row;
    std::unique_ptr<PrivateFolder> folder;
    std::unique_ptr<QProcess> process;
};

// The boxes out of a lone run's CSV: a header row and a value row; nothing
// when the output is not that.
std::optional<CommandResult> result_of_csv(const QByteArray& output)
{
    const QList<QByteArray> lines = output.trimmed().split('\n');
    if (lines.size() != 2) {
        return std::nullopt;
    }
    const QStringList header = csv_fields(QString::fromUtf8(lines[0]).trimmed());
    const QStringList values = csv_fields(QString::fromUtf8(lines[1]).trimmed());
    if (header.size() != values.size()) {
        return std::nullopt;
    }
    QHash<QString, QString> by_key;
    for (qsizetype i = 0; i < header.size(); ++i)
        by_key.insert(header[i], values[i]);

    CommandResult result;
    result.command = by_key.value(QStringLiteral("command"));
    for (const BoxInfo& field : result_fields())
        result.texts << by_key.value(QString::fromLatin1(field.key));
    bool ok = false;
    result.solver_runs = by_key.value(QString::fromLatin1(kSolverRunsKey)).toInt(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return result;
}

void take_outcome(Band& band)
{
    QProcess& process = *band.process;
    const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    if (process.exitStatus() == QProcess::CrashExit) {
        band.row.failure = Failure(QStringLiteral("The run for this band crashed."));
    } else if (process.exitCode() != 0) {
        band.row.failure = Failure(
            !said.isEmpty() ? said
                            : QStringLiteral("The run for this band ended with exit code %1.").arg(process.exitCode()));
    } else {
        band.row.result = result_of_csv(process.readAllStandardOutput());
        if (!band.row.result)
            band.row.failure =
                Failure(QStringLiteral("The run for this band ended, but its result could not be read."));
    }
}

// The arguments of a band's lone run, after the program name.
QStringList band_arguments(const BandsRequest& request, const QString& frequency, const QString& folder)
{
    QStringList args{QStringLiteral("--batch"),
                     QStringLiteral("--csv"),
                     QStringLiteral("--workdir"),
                     folder,
                     QStringLiteral("--frequency=") + frequency,
                     QStringLiteral("--precalc")};
    if (request.radius)
        args << QStringLiteral("--radius=") + *request.radius;
    args << request.installation.arguments;
    args << request.command;
    return args;
}

// A band's lone run, not yet started. It outlives no killed parent: it is
// told to stop (and ends its solver) when this process dies, however it dies.
std::unique_ptr<QProcess> band_process(const QString& program, const QStringList& arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProgram(program);
    process->setArguments(arguments);
    const pid_t parent = ::getpid();
    process->setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(128 + SIGTERM); // the parent died before the line above
    });
    return process;
}

// The bands' runs, at most request.jobs at once, watched by one event loop.
class BandRuns {
public:
    BandRuns(const BandsRequest& request, const QString& program, const std::function<void(int)>& progress)
        : request_(request),
          program_(program),
          bands_(size_t(request.frequencies.size())),
          runs_(bands_.size(), request.jobs, progress)
    {
        for (size_t i = 0; i < bands_.size(); ++i)
            bands_[i].row.frequency = request.frequencies[qsizetype(i)];
    }

    BandsOutcome run()
    {
        BandsOutcome outcome;
        outcome.stop_signal = runs_.run([this](size_t i) { return start(bands_[i]); },
                                        [this] {
                                            for (Band& band : bands_)
                                                if (band.process)
                                                    band.process->terminate();
                                        });
        for (Band& band : bands_)
            outcome.rows.push_back(std::move(band.row));
        return outcome;
    }

private:
    // Whether the band's run started; when not, its row says why.
    bool start(Band& band)
    {
        band.folder = std::make_unique<PrivateFolder>(QStringLiteral("band"));
        if (!band.folder->isValid()) {
            band.row.failure = Failure(QStringLiteral("No private temporary folder could be made for this band: %1.")
                                           .arg(band.folder->errorString()));
            band.folder.reset();
            return false;
        }
        band.process = band_process(program_, band_arguments(request_, band.row.frequency, band.folder->path()));
        QObject::connect(band.process.get(), &QProcess::finished, &context_, [this, &band] {
            take_outcome(band);
            finish_later(band);
        });
        QObject::connect(
            band.process.get(), &QProcess::errorOccurred, &context_, [this, &band](QProcess::ProcessError error) {
                if (error != QProcess::FailedToStart)
                    return;
                band.row.failure = Failure(QStringLiteral("The program %1 could not be started for this band: %2.")
                                               .arg(program_, band.process->errorString()));
                finish_later(band);
            });
        band.process->start();
        return true;
    }

    // Ends a band: its folder removed, and the next band started. The
    // process object is deleted later, outside its own signals.
    void finish_later(Band& band)
    {
        QMetaObject::invokeMethod(
            &context_,
            [this, &band] {
                band.process.reset();
                band.folder.reset();
                runs_.ended();
            },
            Qt::QueuedConnection);
    }

    const BandsRequest& request_;
    QString program_;
    std::vector<Band> bands_;
    QObject context_; // of the processes' signals and the later ends
    LimitedRuns runs_;
};

} // namespace

BandsOutcome run_bands(const BandsRequest& request, const QString& program, const std::function<void(int)>& progress)
{
    return BandRuns(request, program, progress).run();
}
