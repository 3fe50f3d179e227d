#include "cli/band_runner.h"

#include "cli/csv.h"
#include "cli/stop_signals.h"
#include "nec/private_folder.h"

#include <QEventLoop>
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

// The boxes out of a lone run's CSV: a header row and a value row.
std::optional<CommandResult> result_of_csv(const QByteArray& output, QString& problem)
{
    const QList<QByteArray> lines = output.trimmed().split('\n');
    if (lines.size() != 2) {
        problem = QStringLiteral("its result could not be read");
        return std::nullopt;
    }
    const QStringList header = csv_fields(QString::fromUtf8(lines[0]).trimmed());
    const QStringList values = csv_fields(QString::fromUtf8(lines[1]).trimmed());
    if (header.size() != values.size()) {
        problem = QStringLiteral("its result could not be read");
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
        problem = QStringLiteral("its result could not be read");
        return std::nullopt;
    }
    return result;
}

void take_outcome(Band& band)
{
    QProcess& process = *band.process;
    const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    if (process.exitStatus() == QProcess::CrashExit) {
        band.row.failure = QStringLiteral("The run for this band crashed.");
    } else if (process.exitCode() != 0) {
        band.row.failure = !said.isEmpty()
            ? said
            : QStringLiteral("The run for this band ended with exit code %1.").arg(process.exitCode());
    } else {
        QString problem;
        band.row.result = result_of_csv(process.readAllStandardOutput(), problem);
        if (!band.row.result)
            band.row.failure = QStringLiteral("The run for this band ended, but %1.").arg(problem);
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

} // namespace

BandsOutcome run_bands(const BandsRequest& request, const QString& program, const std::function<void(int)>& progress)
{
    std::vector<Band> bands(size_t(request.frequencies.size()));
    for (size_t i = 0; i < bands.size(); ++i)
        bands[i].row.frequency = request.frequencies[qsizetype(i)];

    QEventLoop loop;
    size_t next = 0;
    int running = 0;
    int done = 0;

    // Ends a band: its row, its folder removed, and the next band started.
    std::function<void()> start_more;
    auto finish = [&](Band& band) {
        band.process.reset();
        band.folder.reset();
        --running;
        ++done;
        if (progress)
            progress(done);
        start_more();
    };

    StopSignals stop;
    QObject::connect(&stop, &StopSignals::stopRequested, &loop, [&] {
        next = bands.size(); // start no more
        for (Band& band : bands)
            if (band.process)
                band.process->terminate();
    });

    start_more = [&] {
        while (running < request.jobs && next < bands.size()) {
            Band& band = bands[next++];
            ++running;
            band.folder = std::make_unique<PrivateFolder>(QStringLiteral("band"));
            if (!band.folder->isValid()) {
                band.row.failure = QStringLiteral("No private temporary folder could be made for this band: %1.")
                                       .arg(band.folder->errorString());
                finish(band);
                continue;
            }
            band.process = std::make_unique<QProcess>();
            QProcess& process = *band.process;
            process.setStandardInputFile(QProcess::nullDevice());
            process.setProgram(program);
            process.setArguments(band_arguments(request, band.row.frequency, band.folder->path()));
            // A band outlives no killed parent: it is told to stop (and ends
            // its solver) when this process dies, however it dies.
            const pid_t parent = ::getpid();
            process.setChildProcessModifier([parent] {
                ::prctl(PR_SET_PDEATHSIG, SIGTERM);
                if (::getppid() != parent)
                    ::_exit(128 + SIGTERM); // the parent died before the line above
            });
            // The process object is deleted later, outside its own signals.
            auto finish_later = [&loop, &band, &finish] {
                QMetaObject::invokeMethod(
                    &loop, [&band, &finish] { finish(band); }, Qt::QueuedConnection);
            };
            QObject::connect(&process, &QProcess::finished, &loop, [&band, finish_later] {
                take_outcome(band);
                finish_later();
            });
            QObject::connect(&process, &QProcess::errorOccurred, &loop,
                             [&band, finish_later, program](QProcess::ProcessError error) {
                                 if (error != QProcess::FailedToStart)
                                     return;
                                 band.row.failure = QStringLiteral("The program %1 could not be started for "
                                                                   "this band: %2.")
                                                        .arg(program, band.process->errorString());
                                 finish_later();
                             });
            process.start();
        }
        if (running == 0 && next == bands.size())
            loop.quit();
    };

    start_more();
    if (running > 0)
        loop.exec();

    BandsOutcome outcome;
    outcome.stop_signal = stop.received();
    for (Band& band : bands)
        outcome.rows.push_back(std::move(band.row));
    return outcome;
}
