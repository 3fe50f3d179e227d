// tolerance: how exactly the model must be built, from its sensitivities
// and random builds; it prints the study and changes no box.
#include "cli/batch_output.h"
#include "cli/option_rules.h"
#include "cli/subcommand.h"
#include "cli/terminal_progress.h"
#include "cli/tolerance_output.h"
#include "cli/tolerance_run.h"

namespace {

// The options of a design for a band that a study has no use for.
std::optional<UsageError> no_search_options(const BatchParser& p)
{
    // The first band option given that is not one of these four becomes the error; these four go
    // on to read_band_options().
    for (const QString& name : given_band_options(p.parser))
        if (name != u"low" && name != u"high" && name != u"feed" && name != u"swr")
            return UsageError{QStringLiteral("--%1 is an option of design-band only.").arg(name)};
    return std::nullopt;
}

// parse() checks the options and fills a CommandRequest, which run() later takes out of the batch
// request. The class has no fields, so nothing passes between the two except through that request.
class ToleranceSubcommand : public Subcommand {
public:
    bool answers_to(QStringView name) const override { return name == QLatin1String(kToleranceCommand); }

    std::variant<BatchRequest, UsageError> parse(const BatchParser& p, const QStringList& positional,
                                                 OutputFormat format) const override
    {
        CommandRequest command;
        // Each check yields an error or nothing, and the first error ends the parse, so a command
        // line with several mistakes reports just one, in the order of these steps.
        if (auto e = reject_options(p, {&p.start, &p.stop, &p.save, &p.exporting},
                                    QStringLiteral("cannot be used with tolerance: it prints a study and changes "
                                                   "no box.")))
            return *e;
        if (auto e = no_search_options(p))
            return *e;
        if (auto e = read_band_options(p.parser, BandEdges::Optional, command.band))
            return *e;
        // The two differ only when one edge is given alone; both given or both absent pass.
        if (command.band.low.has_value() != command.band.high.has_value())
            return UsageError{QStringLiteral("tolerance takes both of the band's edges, --low and --high, or "
                                             "neither (the amateur band holding the design frequency).")};
        if (auto e = read_tolerance_options(p.parser, command.tolerance))
            return *e;
        if (auto e = reject_installation_without_as_installed(p))
            return *e;
        if (auto e = first_broken(p, {no_sweep_files, no_sheet_options, no_units}))
            return *e;
        return command_request(p, positional, format, this, command);
    }

    int run(const BatchRequest& request) const override
    {
        SolversStopOnSignal stop;
        ToleranceRunOutcome outcome;
        {
            // The inner block destroys the progress display before a failure or the study is
            // written. The callback holds it by reference, so it must not be called after the
            // block ends.
            TerminalProgress progress;
            outcome = run_tolerance_request(std::get<CommandRequest>(request.what), [&progress](const QString& line) {
                progress.show(QStringLiteral("Tolerance: ") + line);
            });
        }
        // Asked before the outcome is looked at: a nonzero status returns here, with neither
        // failure nor study printed.
        if (const int status = stop.exit_status())
            return status;
        if (!outcome.result) {
            write_failure(outcome.failure);
            // A bad setting ends with the same status as a usage error, 2; other failures end with
            // 1.
            return outcome.bad_options ? 2 : 1;
        }
        switch (request.format) {
        case OutputFormat::Json: write_out(format_tolerance_json(*outcome.result)); break;
        case OutputFormat::Csv: write_out(format_tolerance_csv(*outcome.result)); break;
        case OutputFormat::Text: write_out(format_tolerance_text(*outcome.result)); break;
        }
        return 0;
    }
};

} // namespace

const Subcommand& tolerance_subcommand()
{
    static const ToleranceSubcommand subcommand;
    return subcommand;
}
