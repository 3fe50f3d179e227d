// bands MHZ...: one design command for every frequency given, each from its
// Pre-calc model in a private folder, as a table with a row per band.
#include "band/band_presets.h"
#include "base/number_forms.h"
#include "cli/band_designs.h"
#include "cli/band_runner.h"
#include "cli/band_table.h"
#include "cli/batch_commands.h"
#include "cli/batch_output.h"
#include "cli/batch_parser.h"
#include "cli/subcommand.h"
#include "cli/terminal_progress.h"
#include "commands/command_table.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace {

// The command run for every band and the options that go with it.
std::optional<UsageError> read_bands_command(const BatchParser& p, BandsRequest& bands)
{
    // Settles the command before the frequencies are read, since their check depends on it.
    // Analyses are turned away first, to get a message of their own instead of being looked up as
    // model commands.
    bands.command = p.parser.isSet(p.command) ? p.parser.value(p.command) : QString::fromLatin1(kDefaultBandsCommand);
    if (is_analysis_command(bands.command))
        return UsageError{QStringLiteral("bands runs a design command for every band; %1 is an analysis.")
                              .arg(quoted(bands.command))};
    // design-band is handled before the lookup of model commands below and returns from here. Its
    // edges are refused because each frequency already names its band.
    if (bands.command == QLatin1String(kDesignBandCommand)) {
        if (auto e = read_band_options(p.parser, BandEdges::Refused, bands.band))
            return *e;
        return reject_installation_without_as_installed(p);
    }
    // These three are shared with other commands and are not in band_design_options(), so they are
    // rejected apart from the band options that follow.
    if (auto e = reject_options(p, {&p.points, &p.z0, &p.zq},
                                QStringLiteral("is an option of bands only with --command design-band.")))
        return e;
    if (auto e = reject_band_options(p.parser, QStringLiteral("bands only with --command design-band")))
        return e;
    // This also refuses precalc, which find_batch_command leaves out. A name that passes is in the
    // table of model commands, and run_model_command_bands counts on that.
    if (!find_batch_command(bands.command))
        return UsageError{QStringLiteral("Unknown command %1.").arg(quoted(bands.command))};
    return std::nullopt;
}

// Needs bands.command to be set already. The frequencies stay as typed, because the same texts go
// to the lone runs and into the rows; the numbers made here serve the checks alone.
std::optional<UsageError> read_frequencies(const QStringList& positional, BandsRequest& bands)
{
    // Skips the first word, the name of the subcommand itself.
    bands.frequencies = positional.mid(1);
    if (bands.frequencies.isEmpty())
        return UsageError{QStringLiteral("bands needs at least one frequency.")};
    for (const QString& f : std::as_const(bands.frequencies)) {
        const std::optional<double> value = strict_number(f);
        if (!value || !std::isfinite(*value))
            return UsageError{QStringLiteral("The frequency %1 is not a number.").arg(quoted(f))};
        // A design for a band takes its edges from the preset that holds the frequency, so one
        // outside them has nothing to design for. The other commands take any finite number past
        // this point.
        if (bands.command == QLatin1String(kDesignBandCommand) && !preset_holding(*value))
            return UsageError{QStringLiteral("The frequency %1 MHz lies in none of the amateur bands from 160 m "
                                             "to 6 m that design-band knows.")
                                  .arg(f)};
    }
    return std::nullopt;
}

std::optional<UsageError> read_jobs(const BatchParser& p, BandsRequest& bands)
{
    // Without -j, as many runs at once as Qt finds processor threads; Qt gives 1 when it cannot
    // tell.
    bands.jobs = QThread::idealThreadCount();
    if (!p.parser.isSet(p.jobs))
        return std::nullopt;
    bool ok = false;
    bands.jobs = p.parser.value(p.jobs).toInt(&ok);
    // A text that is no int, one too large for it included, leaves ok false, and the message
    // quotes what was typed.
    if (!ok || bands.jobs < 1)
        return UsageError{QStringLiteral("The value %1 of -j is not a whole number of at least 1.")
                              .arg(quoted(p.parser.value(p.jobs)))};
    return std::nullopt;
}

// Runs design-band for all the frequencies and returns the exit code: 0 when each row has a
// result, 1 when some band failed, 128 plus the signal when stopped.
int run_band_designs_request(const BandsRequest& request, OutputFormat format)
{
    // Declared outside the block so that it outlives the progress display, which is destroyed
    // before any result is written.
    BandDesignsOutcome outcome;
    {
        TerminalProgress progress;
        const int total = int(request.frequencies.size());
        progress.show(QStringLiteral("Design for Band: 0 of %1 bands done").arg(total));
        outcome = run_band_designs(request, [&](int done) {
            progress.show(QStringLiteral("Design for Band: %1 of %2 bands done").arg(done).arg(total));
        });
    }
    // A stopped run writes no table, not even of the bands already done. SIGINT, signal 2, gives
    // 130.
    if (outcome.stop_signal != 0)
        return 128 + outcome.stop_signal;
    switch (format) {
    case OutputFormat::Json: write_out(format_band_designs_json(outcome.rows)); break;
    case OutputFormat::Csv: write_out(format_band_designs_csv(outcome.rows)); break;
    case OutputFormat::Text: write_out(format_band_designs_text(outcome.rows)); break;
    }
    // Looked at after the writing, so the results of the other bands are printed even when one
    // failed.
    const bool any_failed =
        std::any_of(outcome.rows.begin(), outcome.rows.end(), [](const BandDesignRow& row) { return !row.result; });
    return any_failed ? 1 : 0;
}

// The counterpart of run_band_designs_request for the model commands, with the same exit codes;
// here the bands run as child processes of this program.
int run_model_command_bands(const BandsRequest& request, OutputFormat format)
{
    // The lookup cannot give null here: read_bands_command let the name through only after
    // find_batch_command had found it in the same table.
    const QString caption = QString::fromLatin1(find_model_command(request.command)->caption);
    BandsOutcome outcome;
    {
        TerminalProgress progress;
        const int total = int(request.frequencies.size());
        progress.show(QStringLiteral("%1: 0 of %2 bands done").arg(caption).arg(total));
        // The path comes from Qt and not from the first argument, which run_batch has replaced by
        // the text for the usage line and which names no file.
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

// parse packs the checked options into a BandsRequest and run takes them out again. The object
// keeps no state between the two, so one instance serves all requests.
class BandsSubcommand : public Subcommand {
public:
    bool answers_to(QStringView name) const override { return name == u"bands"; }

    std::variant<BatchRequest, UsageError> parse(const BatchParser& p, const QStringList& positional,
                                                 OutputFormat format) const override
    {
        // These options describe a single model or its files, so they are refused before anything
        // else is read. The user hears of the clash first, even if a frequency is wrong too.
        if (auto e = reject_options(p,
                                    {&p.frequency, &p.driven, &p.second, &p.spacing, &p.open, &p.precalc, &p.save,
                                     &p.exporting, &p.touchstone, &p.measured, &p.units, &p.allowance, &p.overhang,
                                     &p.cable_vf, &p.wire_vf, &p.pdf, &p.workdir, &p.start, &p.stop},
                                    QStringLiteral("cannot be used with bands: every band starts from its "
                                                   "Pre-calc model in a private temporary folder.")))
            return *e;
        BandsRequest bands;
        // The command goes first because read_frequencies asks whether it is design-band.
        if (auto e = read_bands_command(p, bands))
            return *e;
        if (auto e = read_frequencies(positional, bands))
            return *e;
        std::optional<UsageError> error;
        // A failure comes back through error, so it must be tested before the radius is used. An
        // unset radius stays empty, and the lone runs then get no --radius.
        bands.radius = number_option(p.parser, p.radius, error);
        if (error)
            return *error;
        if (std::optional<UsageError> e = p.installation.read(p.parser, bands.installation))
            return *e;
        if (auto e = read_jobs(p, bands))
            return *e;
        // The request carries a pointer to this object, through which run_batch later calls run.
        return BatchRequest{bands, format, this};
    }

    int run(const BatchRequest& request) const override
    {
        // Holds a BandsRequest because parse of this class put it there; std::get would throw for
        // a request of another kind.
        const BandsRequest& bands = std::get<BandsRequest>(request.what);
        if (bands.command == QLatin1String(kDesignBandCommand))
            return run_band_designs_request(bands, request.format);
        return run_model_command_bands(bands, request.format);
    }
};

} // namespace

const Subcommand& bands_subcommand()
{
    // Made at the first call and kept until the program ends, so the pointer in a request stays
    // valid.
    static const BandsSubcommand subcommand;
    return subcommand;
}
