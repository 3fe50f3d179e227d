// design-band: the three lengths searched for a band, as the Design for Band
// window does; it prints the design and changes no box.
#include "cli/band_design_output.h"
#include "cli/band_design_run.h"
#include "cli/batch_output.h"
#include "cli/option_rules.h"
#include "cli/subcommand.h"
#include "cli/terminal_progress.h"

namespace {

class DesignBandSubcommand : public Subcommand {
public:
    bool answers_to(QStringView name) const override { return name == QLatin1String(kDesignBandCommand); }

    std::variant<BatchRequest, UsageError> parse(const BatchParser& p, const QStringList& positional,
                                                 OutputFormat format) const override
    {
        CommandRequest command;
        if (auto e = reject_options(p, {&p.start, &p.stop, &p.save, &p.exporting},
                                    QStringLiteral("cannot be used with design-band: it prints a design and "
                                                   "changes no box.")))
            return *e;
        if (auto e = read_band_options(p.parser, BandEdges::Required, command.band))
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
        BandDesignRunOutcome outcome;
        {
            TerminalProgress progress;
            outcome = run_design_band_request(std::get<CommandRequest>(request.what), [&progress](const QString& line) {
                progress.show(QStringLiteral("Design for Band: ") + line);
            });
        }
        if (const int status = stop.exit_status())
            return status;
        if (!outcome.result) {
            write_failure(outcome.failure);
            return outcome.bad_options ? 2 : 1;
        }
        switch (request.format) {
        case OutputFormat::Json: write_out(format_band_design_json(*outcome.result)); break;
        case OutputFormat::Csv: write_out(format_band_design_csv(*outcome.result)); break;
        case OutputFormat::Text: write_out(format_band_design_text(*outcome.result)); break;
        }
        return 0;
    }
};

} // namespace

const Subcommand& design_band_subcommand()
{
    static const DesignBandSubcommand subcommand;
    return subcommand;
}
