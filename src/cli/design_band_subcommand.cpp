// design-band: the three lengths searched for a band, as the Design for Band
// window does; it prints the design and changes no box.
#include "base/number_forms.h"
#include "cli/band_design_output.h"
#include "cli/band_design_run.h"
#include "cli/batch_output.h"
#include "cli/nest_run.h"
#include "cli/option_rules.h"
#include "cli/subcommand.h"
#include "cli/terminal_progress.h"

namespace {

// With --elements 3 to 5 the band is designed as a nest of one band: its
// reflector, driven loop and directors, on the feed given.
std::optional<UsageError> read_elements_band(CommandRequest& command, OutputFormat format)
{
    // command.band.director belongs to the two-loop design, so it is refused here rather than
    // silently dropped.
    if (command.band.director)
        return UsageError{QStringLiteral("--director makes the second of two loops a director; with --elements %1 "
                                         "the band has a reflector and directors already.")
                              .arg(command.nest.elements)};
    if (format == OutputFormat::Csv)
        return UsageError{QStringLiteral("--csv cannot be used with design-band --elements %1: it prints text or "
                                         "JSON.")
                              .arg(command.nest.elements)};
    // The edges are kept as text in command.band and become numbers here; a text that gives no
    // number counts as 0.
    const double low = strict_number(command.band.low.value_or(QString())).value_or(0);
    const double high = strict_number(command.band.high.value_or(QString())).value_or(0);
    NestBand band;
    band.input = band_input_of(command.band, low, high, 0.001);
    NestOptions& nest = command.nest;
    // The nest's own settings are taken from the band's input, so that the nest and its one band
    // agree on points, goal and limits.
    nest.bands = {band};
    nest.points = band.input.points;
    nest.goal = band.input.goal;
    nest.swr_limit = band.input.swr_limit;
    nest.min_fb = band.input.min_fb;
    // The feed is fixed to the one given with its zq, instead of being left to the nest's feed
    // choice.
    nest.fixed_feed = FeedChoice{band.input.feed, band.input.zq};
    nest.budget = command.band.budget;
    return std::nullopt;
}

// Two designs share this command: up to 2 elements go to the band design run, more go to the nest
// run. parse() and run() must test the same limit, because command.nest.bands is filled only above
// 2.
class DesignBandSubcommand : public Subcommand {
public:
    bool answers_to(QStringView name) const override { return name == QLatin1String(kDesignBandCommand); }

    std::variant<BatchRequest, UsageError> parse(const BatchParser& p, const QStringList& positional,
                                                 OutputFormat format) const override
    {
        CommandRequest command;
        // These options act on a sweep, a saved model or an export, none of which this command
        // makes, so giving one is an error instead of being ignored.
        if (auto e = reject_options(p, {&p.start, &p.stop, &p.save, &p.exporting},
                                    QStringLiteral("cannot be used with design-band: it prints a design and "
                                                   "changes no box.")))
            return *e;
        if (auto e = read_band_options(p.parser, BandEdges::Required, command.band))
            return *e;
        if (auto e = read_elements(p.parser, command.nest.elements))
            return *e;
        // This needs both reads above: the band options supply the values that are copied into the
        // nest, and the element count decides whether they are copied at all.
        if (command.nest.elements > 2)
            if (auto e = read_elements_band(command, format))
                return *e;
        if (auto e = reject_installation_without_as_installed(p))
            return *e;
        if (auto e = first_broken(p, {no_sweep_files, no_sheet_options, no_units}))
            return *e;
        return command_request(p, positional, format, this, command);
    }

    int run(const BatchRequest& request) const override
    {
        if (std::get<CommandRequest>(request.what).nest.elements > 2)
            return run_nest_command(request, QStringLiteral("Design for Band: "));
        // Declared before the run so that it covers the whole of it; its exit status is asked for
        // afterwards.
        SolversStopOnSignal stop;
        BandDesignRunOutcome outcome;
        {
            // The inner scope ends the progress display before the design or a failure is written.
            TerminalProgress progress;
            outcome = run_design_band_request(std::get<CommandRequest>(request.what), [&progress](const QString& line) {
                progress.show(QStringLiteral("Design for Band: ") + line);
            });
        }
        // A stop by signal is looked at first, so an interrupted run returns the signal's status
        // and prints neither a design nor a failure.
        if (const int status = stop.exit_status())
            return status;
        if (!outcome.result) {
            write_failure(outcome.failure);
            // Exit status 2 means a value given on the command line was at fault, 1 any other
            // failure.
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
    // Built on the first call and kept until the program ends, so the pointer that parse() hands
    // to command_request stays valid.
    static const DesignBandSubcommand subcommand;
    return subcommand;
}
