// Runs one model command in a folder as a separate process, the way the
// program does, and prints the boxes: for tests that need a second copy of
// the program working beside the first.
//
//   run_command FOLDER COMMAND [BOX=TEXT ...]     e.g. run_command /tmp/x fb-ref-all Text9=21.2
//
// Prints "TextN=..." for every box and exits 0; on a failure prints the
// command's message on stderr and exits 1.
#include "model/command_error.h"
#include "model/session_start.h"
#include "nec/scratch_lock.h"
#include "optimize/command_table.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: run_command FOLDER COMMAND [BOX=TEXT ...]\n");
        return 2;
    }
    const ModelCommand* command = find_model_command(args[2]);
    if (!command) {
        std::fprintf(stderr, "unknown command %s\n", qPrintable(args[2]));
        return 2;
    }
    HeadlessSession host(args[1]);
    for (const QString& setting : args.mid(3)) {
        const QString name = setting.section(u'=', 0, 0);
        for (Box box : kAllBoxes)
            if (box_name(box) == name)
                host.session.set_box(box, setting.section(u'=', 1));
    }
    int status = 0;
    try {
        command->run(host.session);
    } catch (const CommandError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        status = 1;
    }
    release_scratch_folder(host.session);
    for (Box box : kAllBoxes)
        std::printf("%s=%s\n", qPrintable(box_name(box)), qPrintable(host.session.box(box)));
    return status;
}
