#include "cli/batch_main.h"

#include "base/version.h"
#include "cli/batch_options.h"
#include "cli/batch_output.h"
#include "cli/subcommand.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr char kBatchOption[] = "--batch";

// The offscreen platform asks for a runtime folder that a session without a
// desktop does not name, and says so on standard error, where the command's
// own sentences go. Everything else Qt says passes through.
QtMessageHandler qt_default_handler = nullptr;

void without_runtime_folder_notice(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    qt_default_handler(type, context, message);
}

// Whether the command line asks for the sheet's PDF (decided before any
// application object exists).
bool wants_pdf(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--pdf") == 0 || std::strncmp(argv[i], "--pdf=", 6) == 0)
            return true;
    return false;
}

} // namespace

bool wants_batch(int argc, char** argv)
{
    // The usage and the version are printed without a window too, so that
    // they answer in a terminal with no display.
    static const char* const printed_only[] = {"--help", "-h", "--help-all", "--version", "-v"};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], kBatchOption) == 0)
            return true;
        for (const char* option : printed_only)
            if (std::strcmp(argv[i], option) == 0)
                return true;
    }
    return false;
}

int run_batch(int argc, char** argv)
{
    // The usage names the program as it is called here (Qt's usage line takes
    // arguments()[0]); the program's own file is still found through /proc.
    char program[] = "halvane --batch";
    std::vector<char*> named_argv(argv, argv + argc);
    named_argv[0] = program;
    // Only the sheet's PDF needs fonts, so a QGuiApplication: on the platform
    // that draws without any display.
    std::vector<char*> gui_argv = named_argv;
    char platform_option[] = "-platform";
    char offscreen[] = "offscreen";
    gui_argv.insert(gui_argv.begin() + 1, {platform_option, offscreen});
    int gui_argc = int(gui_argv.size());
    gui_argv.push_back(nullptr);
    std::unique_ptr<QCoreApplication> app;
    if (wants_pdf(argc, argv)) {
        qt_default_handler = qInstallMessageHandler(without_runtime_folder_notice);
        app = std::make_unique<QGuiApplication>(gui_argc, gui_argv.data());
    } else {
        app = std::make_unique<QCoreApplication>(argc, named_argv.data());
    }
    QCoreApplication::setApplicationName(QStringLiteral("halvane"));
    QCoreApplication::setApplicationVersion(program_version());

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeOne(QString::fromLatin1(kBatchOption));
    const auto parsed = parse_batch_options(arguments);
    if (const auto* usage = std::get_if<UsageError>(&parsed)) {
        write_error(QStringLiteral("halvane: ") + usage->message + u'\n' + usage_text());
        return 2;
    }
    if (const auto* printout = std::get_if<Printout>(&parsed)) {
        write_out(printout->text.toUtf8());
        return 0;
    }
    const BatchRequest& request = std::get<BatchRequest>(parsed);
    return request.subcommand->run(request);
}
