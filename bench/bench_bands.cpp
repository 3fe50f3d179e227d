// Measures how much designing several bands at once gains: runs
// "halvane --batch bands 14.15 18.118 21.2 24.94 --command fb-ref-all" at
// -j 1 and at -j 2, alternately, in one run, and prints the ratio of the
// elapsed times (-j 2 over -j 1; the ideal on two free cores is 0.5). Also
// checks that both print the same table, and shows the load average before
// and after, since other work on the machine skews the figure. For scale it
// measures what the machine itself gives: the bare solver run as many times
// in one stream and in two streams at once, the same ratio with nothing of
// this program in between.
//
//   bench_bands [ROUNDS]     (default 3)
#include "bare_solver.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

const QStringList kBands{"14.15", "18.118", "21.2", "24.94"};

QByteArray load_average()
{
    QFile file("/proc/loadavg");
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("?");
}

// Seconds taken by one bands run at that many jobs; its table in `table`.
double timed_bands(int jobs, QByteArray& table)
{
    QTemporaryDir folder;
    QProcess process;
    process.setWorkingDirectory(folder.path());
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral(HALVANE_PROGRAM),
                  QStringList{"--batch", "bands"} + kBands
                      + QStringList{"--command", "fb-ref-all", "-j", QString::number(jobs), "--csv"});
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "bands -j %d failed: %s\n", jobs, process.readAllStandardError().constData());
        std::exit(1);
    }
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    table = process.readAllStandardOutput();
    return seconds;
}

// Runs the solver on the deck in the folder that many times, one after another.
void bare_stream(const QByteArray& solver, const QByteArray& folder, int runs)
{
    for (int i = 0; i < runs; ++i)
        bare_run(solver, folder + "/i.txt", folder + "/o.txt");
}

// Seconds for `runs` bare solver runs in one stream, and in two streams of half as many.
std::pair<double, double> bare_solver_times(int runs)
{
    QTemporaryDir first, second;
    QProcess deck;
    deck.start(QStringLiteral(HALVANE_PROGRAM), {"--batch", "--precalc", "--workdir", first.path(), "run", "--csv"});
    deck.waitForFinished(60000);
    QFile::copy(first.filePath("i.txt"), second.filePath("i.txt"));
    QProcess which;
    which.start("sh", {"-c", "command -v nec2++ || command -v nec2c"});
    which.waitForFinished(10000);
    const QByteArray solver = which.readAllStandardOutput().trimmed().split('\n').value(0);
    const QByteArray a = first.path().toLocal8Bit(), b = second.path().toLocal8Bit();

    QElapsedTimer clock;
    clock.start();
    bare_stream(solver, a, runs);
    const double one = double(clock.nsecsElapsed()) / 1e9;
    clock.restart();
    std::thread other([&] { bare_stream(solver, b, runs / 2); });
    bare_stream(solver, a, runs - runs / 2);
    other.join();
    const double two = double(clock.nsecsElapsed()) / 1e9;
    return {one, two};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

    std::printf("bands %s, fb-ref-all, %d rounds of -j 1 then -j 2\n", qPrintable(kBands.join(' ')), rounds);
    std::printf("load average before: %s\n", load_average().constData());
    double serial = 0, parallel = 0;
    for (int round = 1; round <= rounds; ++round) {
        QByteArray serial_table, parallel_table;
        const double one = timed_bands(1, serial_table);
        const double two = timed_bands(2, parallel_table);
        if (serial_table != parallel_table) {
            std::fprintf(stderr, "-j 1 and -j 2 printed different tables\n");
            return 1;
        }
        std::printf("round %d: -j 1 %.2f s, -j 2 %.2f s, ratio %.3f\n", round, one, two, two / one);
        serial += one;
        parallel += two;
    }
    const auto [one_stream, two_streams] = bare_solver_times(300);
    std::printf("load average after: %s\n", load_average().constData());
    std::printf("the machine: 300 bare solver runs in one stream %.2f s, in two streams %.2f s, ratio %.3f "
                "(the best -j 2 can do here)\n",
                one_stream, two_streams, two_streams / one_stream);
    std::printf("total: -j 1 %.2f s, -j 2 %.2f s, ratio -j 2 / -j 1 = %.3f (target <= 0.6)\n", serial, parallel,
                parallel / serial);
    return 0;
}
