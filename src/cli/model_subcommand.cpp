// Run once and the optimising commands (run, fb-ref-all, ...): the boxes
// after the command, as the main window's buttons leave them.
#include "cli/batch_commands.h"
#include "cli/batch_output.h"
#include "cli/command_run.h"
#include "cli/option_rules.h"
#include "cli/subcommand.h"
#include "cli/terminal_progress.h"

namespace {

// Text leaves the switch for the return below it, so each format has its return without a default
// case.
QByteArray formatted(const CommandResult& result, OutputFormat format)
{
    switch (format) {
    case OutputFormat::Json: return format_json(result);
    case OutputFormat::Csv: return format_csv(result);
    case OutputFormat::Text: break;
    }
    return format_text(result);
}

// Takes the commands that find_batch_command knows; the work is done by run_command_request, and
// this class only checks options and prints.
class ModelSubcommand : public Subcommand {
public:
    bool answers_to(QStringView name) const override { return find_batch_command(name) != nullptr; }

    std::variant<BatchRequest, UsageError> parse(const BatchParser& p, const QStringList& positional,
                                                 OutputFormat format) const override
    {
        // Each rule refuses a group of options that belong to other commands; the first one broken
        // is reported.
        if (auto e = first_broken(
                p, {no_band_design_options, no_sweep_files, no_sweep_range, no_z0, no_zq, no_sheet_options, no_units}))
            return *e;
        return command_request(p, positional, format, this);
    }

    int run(const BatchRequest& request) const override
    {
        const CommandRequest& command = std::get<CommandRequest>(request.what);
        SolversStopOnSignal stop;
        CommandOutcome outcome;
        {
            TerminalProgress progress;
            outcome = run_command_request(command, [&progress](const QString& caption, int runs) {
                progress.show(solver_runs_progress(caption, runs));
            });
        }
        // A signal's status comes before everything else: after a stop no boxes, notes or failure
        // are written.
        if (const int status = stop.exit_status())
            return status;
        // The boxes of a command that ran to its end are printed even when the save after it failed.
        if (outcome.result)
            write_out(formatted(*outcome.result, request.format));
        // Notes are written with or without a result, and ahead of the failure.
        for (const QString& note : std::as_const(outcome.notes))
            write_error(note + u'\n');
        // A result may already have been printed by now; the exit status still tells of the
        // failure, 2 for a bad option value and 1 otherwise.
        if (outcome.failure) {
            write_failure(outcome.failure);
            return outcome.bad_options ? 2 : 1;
        }
        return 0;
    }
};

} // namespace

const Subcommand& model_subcommand()
{
    static const ModelSubcommand subcommand;
    return subcommand;
}
