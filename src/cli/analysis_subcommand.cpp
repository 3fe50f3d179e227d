// sweep and pattern: the analysis of the model in a private folder, as the
// Sweep and Pattern window runs it; it changes no box.
#include "cli/analysis_output.h"
#include "cli/analysis_run.h"
#include "cli/batch_commands.h"
#include "cli/batch_output.h"
#include "cli/option_rules.h"
#include "cli/subcommand.h"

namespace {

// What only the sweep takes, refused for the pattern.
std::optional<UsageError> sweep_only_options(const BatchParser& p, bool sweep)
{
    // An empty optional lets the sweep through; for the pattern, the first of these rules that is
    // broken becomes the error.
    return sweep ? std::nullopt : first_broken(p, {no_sweep_files, no_sweep_range});
}

// Keeps no state between calls: parse puts the kind in a CommandRequest, and run reads it back
// from the same request.
class AnalysisSubcommand : public Subcommand {
public:
    bool answers_to(QStringView name) const override { return is_analysis_command(name); }

    std::variant<BatchRequest, UsageError> parse(const BatchParser& p, const QStringList& positional,
                                                 OutputFormat format) const override
    {
        const QString& name = positional.first();
        // Needs a name that analysis_kind knows, since the optional is dereferenced without a
        // test; first() likewise needs a non-empty list.
        const AnalysisKind kind = *analysis_kind(name);
        const bool sweep = kind == AnalysisKind::Sweep;
        // The checks run in order and the first broken rule returns, so a command line with
        // several faults reports one.
        if (auto e = no_band_design_options(p))
            return *e;
        if (auto e = sweep_only_options(p, sweep))
            return *e;
        if (auto e = no_sheet_options(p))
            return *e;
        // A sweep keeps its units because the trim advice beside a measurement is given in them.
        if (auto e = sweep ? std::nullopt : no_units(p))
            return *e;
        if (auto e = reject_options(
                p, {&p.installation.as_installed},
                QStringLiteral("is for the design commands: %1 analyses the installation as it is.").arg(name)))
            return *e;
        if (auto e = reject_options(
                p, {&p.save}, QStringLiteral("cannot be used with %1: an analysis changes no dimension.").arg(name)))
            return *e;
        CommandRequest command;
        command.analysis_kind = kind;
        return command_request(p, positional, format, this, command);
    }

    int run(const BatchRequest& request) const override
    {
        // Throws std::bad_variant_access if the request holds another kind of command.
        const CommandRequest& command = std::get<CommandRequest>(request.what);
        SolversStopOnSignal stop;
        const AnalysisRunOutcome outcome = run_analysis_request(command);
        // Tested before the outcome: a run ended by a signal may also carry a failure, and the
        // signal's status must win over it.
        if (const int status = stop.exit_status())
            return status;
        if (!outcome.result) {
            write_failure(outcome.failure);
            return outcome.bad_options ? 2 : 1;
        }
        // Points into outcome, which outlives the formatting below; null means no measurement was
        // set beside the sweep.
        const MeasurementOutcome* measurement = outcome.measurement ? &*outcome.measurement : nullptr;
        switch (request.format) {
        case OutputFormat::Json:
            write_out(format_analysis_json(command.analysis_kind, *outcome.result, measurement));
            break;
        case OutputFormat::Csv: write_out(format_analysis_csv(command.analysis_kind, *outcome.result)); break;
        case OutputFormat::Text:
            write_out(format_analysis_text(command.analysis_kind, *outcome.result, measurement));
            break;
        }
        // The analysis ran; a file written after it may still have failed.
        if (outcome.failure) {
            // The result is already printed here, so a Touchstone file that could not be written
            // still leaves the figures on the output, with status 1.
            write_failure(outcome.failure);
            return 1;
        }
        return 0;
    }
};

} // namespace

const Subcommand& analysis_subcommand()
{
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    static const AnalysisSubcommand subcommand;
    return subcommand;
}
