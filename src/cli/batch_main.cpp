#include "cli/batch_main.h"

#include "base/version.h"
#include "cli/analysis_output.h"
#include "cli/analysis_run.h"
#include "cli/band_design_output.h"
#include "cli/band_design_run.h"
#include "cli/band_designs.h"
#include "cli/band_runner.h"
#include "cli/band_table.h"
#include "cli/batch_commands.h"
#include "cli/batch_options.h"
#include "cli/command_run.h"
#include "cli/sheet_run.h"
#include "cli/stop_signals.h"
#include "cli/terminal_progress.h"
#include "commands/command_table.h"
#include "nec/solver_process.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr char kBatchOption[] = "--batch";

void write_out(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void write_error(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

QByteArray formatted(const CommandResult& result, OutputFormat format)
{
    switch (format) {
    case OutputFormat::Json: return format_json(result);
    case OutputFormat::Csv: return format_csv(result);
    case OutputFormat::Text: break;
    }
    return format_text(result);
}

// While it lives, a stop signal (Ctrl-C, SIGTERM, a closed terminal) ends
// the solver's whole group instead of leaving it running; the command then
// fails and lets the scratch folder's lock go on its own way out.
struct SolversStopOnSignal {
    SolversStopOnSignal()
    {
        QObject::connect(&signals_, &StopSignals::stopRequested, [] { SolverProcess::cancel_all(); });
    }
    // The exit status a shell gives a process ended by that signal, or 0.
    int exit_status() { return signals_.received() ? 128 + signals_.received() : 0; }

private:
    StopSignals signals_;
};

int run_command(const CommandRequest& request, OutputFormat format)
{
    SolversStopOnSignal stop;
    CommandOutcome outcome;
    {
        TerminalProgress progress;
        outcome = run_command_request(request, [&progress](const QString& caption, int runs) {
            progress.show(solver_runs_progress(caption, runs));
        });
    }
    if (const int status = stop.exit_status())
        return status;
    // The boxes of a command that ran to its end are printed even when the save after it failed.
    if (outcome.result)
        write_out(formatted(*outcome.result, format));
    for (const QString& note : std::as_const(outcome.notes))
        write_error(note + u'\n');
    if (!outcome.failure.isEmpty()) {
        write_error(outcome.failure + u'\n');
        return outcome.bad_options ? 2 : 1;
    }
    return 0;
}

int run_analysis_command(const CommandRequest& request, OutputFormat format)
{
    SolversStopOnSignal stop;
    const AnalysisRunOutcome outcome = run_analysis_request(request);
    if (const int status = stop.exit_status())
        return status;
    if (!outcome.result) {
        write_error(outcome.failure + u'\n');
        return outcome.bad_options ? 2 : 1;
    }
    const MeasurementOutcome* measurement = outcome.measurement ? &*outcome.measurement : nullptr;
    switch (format) {
    case OutputFormat::Json: write_out(format_analysis_json(request.command, *outcome.result, measurement)); break;
    case OutputFormat::Csv: write_out(format_analysis_csv(request.command, *outcome.result)); break;
    case OutputFormat::Text: write_out(format_analysis_text(request.command, *outcome.result, measurement)); break;
    }
    // The analysis ran; a file written after it may still have failed.
    if (!outcome.failure.isEmpty()) {
        write_error(outcome.failure + u'\n');
        return 1;
    }
    return 0;
}

int run_design_band_command(const CommandRequest& request, OutputFormat format)
{
    SolversStopOnSignal stop;
    BandDesignRunOutcome outcome;
    {
        TerminalProgress progress;
        outcome = run_design_band_request(
            request, [&progress](const QString& line) { progress.show(QStringLiteral("Design for Band: ") + line); });
    }
    if (const int status = stop.exit_status())
        return status;
    if (!outcome.result) {
        write_error(outcome.failure + u'\n');
        return outcome.bad_options ? 2 : 1;
    }
    switch (format) {
    case OutputFormat::Json: write_out(format_band_design_json(*outcome.result)); break;
    case OutputFormat::Csv: write_out(format_band_design_csv(*outcome.result)); break;
    case OutputFormat::Text: write_out(format_band_design_text(*outcome.result)); break;
    }
    return 0;
}

int run_band_designs_request(const BandsRequest& request, OutputFormat format)
{
    BandDesignsOutcome outcome;
    {
        TerminalProgress progress;
        const int total = int(request.frequencies.size());
        progress.show(QStringLiteral("Design for Band: 0 of %1 bands done").arg(total));
        outcome = run_band_designs(request, [&](int done) {
            progress.show(QStringLiteral("Design for Band: %1 of %2 bands done").arg(done).arg(total));
        });
    }
    if (outcome.stop_signal != 0)
        return 128 + outcome.stop_signal;
    switch (format) {
    case OutputFormat::Json: write_out(format_band_designs_json(outcome.rows)); break;
    case OutputFormat::Csv: write_out(format_band_designs_csv(outcome.rows)); break;
    case OutputFormat::Text: write_out(format_band_designs_text(outcome.rows)); break;
    }
    const bool any_failed =
        std::any_of(outcome.rows.begin(), outcome.rows.end(), [](const BandDesignRow& row) { return !row.result; });
    return any_failed ? 1 : 0;
}

int run_sheet_command(const CommandRequest& request, OutputFormat format)
{
    SolversStopOnSignal stop;
    const SheetRunOutcome outcome = run_sheet_request(request);
    if (const int status = stop.exit_status())
        return status;
    if (!outcome.report) {
        write_error(outcome.failure + u'\n');
        return 1;
    }
    write_out(format == OutputFormat::Json ? format_sheet_json(*outcome.report) : format_sheet_text(*outcome.report));
    if (!request.pdf_path.isEmpty())
        if (const std::optional<QString> failure = write_sheet_pdf(*outcome.report, request.pdf_path)) {
            write_error(*failure + u'\n');
            return 1;
        }
    return 0;
}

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

int run_bands_request(const BandsRequest& request, OutputFormat format)
{
    if (request.command == QLatin1String(kDesignBandCommand))
        return run_band_designs_request(request, format);
    const QString caption = QString::fromLatin1(find_model_command(request.command)->caption);
    BandsOutcome outcome;
    {
        TerminalProgress progress;
        const int total = int(request.frequencies.size());
        progress.show(QStringLiteral("%1: 0 of %2 bands done").arg(caption).arg(total));
        outcome = run_bands(request, QCoreApplication::applicationFilePath(), [&](int done) {
            progress.show(QStringLiteral("%1: %2 of %3 bands done").arg(caption).arg(done).arg(total));
        });
    }
    if (outcome.stop_signal != 0)
        return 128 + outcome.stop_signal; // as a shell reports a process ended by that signal
    const std::vector<BandRow>& rows = outcome.rows;
    switch (format) {
    case OutputFormat::Json: write_out(format_bands_json(request.command, rows)); break;
    case OutputFormat::Csv: write_out(format_bands_csv(rows)); break;
    case OutputFormat::Text: write_out(format_bands_text(caption, rows)); break;
    }
    const bool any_failed = std::any_of(rows.begin(), rows.end(), [](const BandRow& row) { return !row.result; });
    return any_failed ? 1 : 0;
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
    if (const auto* command = std::get_if<CommandRequest>(&request.what)) {
        if (command->command == QLatin1String(kDesignBandCommand))
            return run_design_band_command(*command, request.format);
        if (command->command == QLatin1String(kSheetCommand))
            return run_sheet_command(*command, request.format);
        return is_analysis_command(command->command) ? run_analysis_command(*command, request.format)
                                                     : run_command(*command, request.format);
    }
    return run_bands_request(std::get<BandsRequest>(request.what), request.format);
}
