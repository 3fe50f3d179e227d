// sheet: what to cut for the model, after one solver run, as text or JSON
// and, with --pdf, as the build sheet window's PDF.
#include "cli/batch_commands.h"
#include "cli/batch_output.h"
#include "cli/option_rules.h"
#include "cli/sheet_run.h"
#include "cli/subcommand.h"

namespace {

// Holds no state of its own: all that a run needs travels in the request, so one constant object
// can serve every call.
class SheetSubcommand : public Subcommand {
public:
    bool answers_to(QStringView name) const override { return name == QLatin1String(kSheetCommand); }

    std::variant<BatchRequest, UsageError> parse(const BatchParser& p, const QStringList& positional,
                                                 OutputFormat format) const override
    {
        // Rules are tried in turn and the first broken one ends the parse, so the user sees one
        // usage error at a time.
        if (auto e = first_broken(p, {no_band_design_options, no_sweep_files, no_sweep_range, no_z0}))
            return *e;
        if (auto e = reject_options(p, {&p.save, &p.exporting},
                                    QStringLiteral("cannot be used with sheet: the sheet changes no dimension.")))
            return *e;
        if (format == OutputFormat::Csv)
            return UsageError{QStringLiteral("--csv cannot be used with sheet: use the text or --json.")};
        return command_request(p, positional, format, this);
    }

    int run(const BatchRequest& request) const override
    {
        // std::get throws unless the request holds a CommandRequest, so only a request of that
        // kind may be passed in.
        const CommandRequest& command = std::get<CommandRequest>(request.what);
        // Must exist before the solver starts and outlive the run, so that a signal during the
        // solve is caught.
        SolversStopOnSignal stop;
        const SheetRunOutcome outcome = run_sheet_request(command);
        // Looked at before the outcome: a stopped run may also leave a failure, and the signal's
        // status takes precedence over exit status 1.
        if (const int status = stop.exit_status())
            return status;
        if (!outcome.report) {
            write_failure(outcome.failure);
            return 1;
        }
        // Written before the PDF is tried, so when the PDF fails the sheet is already on standard
        // output although the exit status is 1.
        write_out(request.format == OutputFormat::Json ? format_sheet_json(*outcome.report)
                                                       : format_sheet_text(*outcome.report));
        if (!command.pdf_path.isEmpty())
            if (const std::optional<Failure> failure = write_sheet_pdf(*outcome.report, command.pdf_path)) {
                write_failure(failure);
                return 1;
            }
        return 0;
    }
};

} // namespace

const Subcommand& sheet_subcommand()
{
    // Built on the first call and kept until the program ends, so pointers that find_subcommand
    // hands out to it stay valid.
    static const SheetSubcommand subcommand;
    return subcommand;
}
