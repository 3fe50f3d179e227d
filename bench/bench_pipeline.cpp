// Measures what the evaluation pipeline costs on top of the solver itself.
// Runs N evaluations of the Pre-calc model through write_input_file and
// get_output_data, and N bare runs of the same solver on the same deck
// (posix_spawn and waitpid), interleaved in one run, and prints the ratio.
// Also prints this process's own CPU time per evaluation, which stays small
// when the wait does not poll. Then runs a whole "FB Ref All" from the
// Pre-calc model, keeps every deck it wrote, runs the bare solver on the same
// decks, and prints that ratio and the evaluation count.
//
//   bench_pipeline [N]     (default 200)
#include "bare_solver.h"
#include "commands/optimising_commands.h"
#include "evaluation/scratch_lock.h"
#include "evaluation/solver_run.h"
#include "model/session_start.h"
#include "nec/solver_locator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 200;
    const QString solver = find_solver_on_path();
    if (solver.isEmpty()) {
        std::fprintf(stderr, "no solver on PATH\n");
        return 1;
    }

    QTemporaryDir dir;
    HeadlessSession host(dir.path());
    Session& session = host.session;
    session.m.f = 14.15;
    session.m.l = 2.667;
    session.m.lp = 2.816;
    session.m.s = 3.001;
    evaluate(session); // warm-up, and leaves the deck for the bare runs

    QTemporaryDir bare_dir;
    QFile::copy(dir.filePath("i.txt"), bare_dir.filePath("i.txt"));
    const QByteArray program = solver.toLocal8Bit();
    const QByteArray bare_folder = bare_dir.path().toLocal8Bit();
    bare_run(program, bare_folder + "/i.txt", bare_folder + "/o.txt");

    qint64 pipeline_ns = 0, bare_ns = 0;
    double self_cpu = 0;
    QElapsedTimer clock;
    for (int i = 0; i < n; ++i) {
        const double cpu_before = own_cpu_seconds();
        clock.start();
        evaluate(session);
        pipeline_ns += clock.nsecsElapsed();
        self_cpu += own_cpu_seconds() - cpu_before;

        clock.start();
        bare_run(program, bare_folder + "/i.txt", bare_folder + "/o.txt");
        bare_ns += clock.nsecsElapsed();
    }

    std::printf("solver: %s\n", qPrintable(solver));
    std::printf("evaluations: %d\n", n);
    std::printf("pipeline: %.3f ms per evaluation\n", pipeline_ns / 1e6 / n);
    std::printf("bare solver: %.3f ms per run\n", bare_ns / 1e6 / n);
    std::printf("ratio pipeline / bare: %.3f\n", double(pipeline_ns) / double(bare_ns));
    std::printf("own CPU while evaluating: %.3f ms per evaluation\n", self_cpu * 1e3 / n);

    // A whole FB Ref All, then the bare solver on the decks it wrote. The
    // folder's lock goes with the first session's command, as in the window.
    release_scratch_folder(session.folder);
    HeadlessSession fb_host(dir.path());
    Session& fb = fb_host.session;
    Boxes& fb_boxes = fb.boxes;
    fb_boxes.set_text(Box::Text5, QStringLiteral("2.667"));
    fb_boxes.set_text(Box::Text6, QStringLiteral("2.816"));
    fb_boxes.set_text(Box::Text7, QStringLiteral("3.001"));
    QList<QByteArray> decks;
    fb.runs.on_evaluated = [&] {
        QFile deck(dir.filePath(QStringLiteral("i.txt")));
        deck.open(QIODevice::ReadOnly);
        decks.append(deck.readAll());
    };
    clock.start();
    fb_ref_all(fb);
    const qint64 command_ns = clock.nsecsElapsed();

    for (int i = 0; i < decks.size(); ++i) {
        QFile deck(bare_dir.filePath(QStringLiteral("deck%1.txt").arg(i)));
        deck.open(QIODevice::WriteOnly);
        deck.write(decks[i]);
    }
    clock.start();
    for (int i = 0; i < decks.size(); ++i)
        bare_run(program, bare_folder + "/" + QStringLiteral("deck%1.txt").arg(i).toLatin1(), bare_folder + "/o.txt");
    const qint64 bare_command_ns = clock.nsecsElapsed();

    std::printf("FB Ref All: %d evaluations, %.1f ms; bare solver on the same decks: %.1f ms; ratio %.3f\n",
                int(decks.size()), command_ns / 1e6, bare_command_ns / 1e6,
                double(command_ns) / double(bare_command_ns));
    std::printf("FB Ref All result: l %s, lp %s, resistance %s, reactance %s, F/B %s dB\n",
                qPrintable(fb_boxes.text(Box::Text5)), qPrintable(fb_boxes.text(Box::Text6)),
                qPrintable(fb_boxes.text(Box::Text3)), qPrintable(fb_boxes.text(Box::Text4)),
                qPrintable(fb_boxes.text(Box::Text8)));
    return 0;
}
