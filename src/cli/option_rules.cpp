/*
 * Refuses options a command has no use for and turns the rest of the command line into a
 * BatchRequest. The rules share one signature, so a subcommand can hand first_broken a plain list
 * of them. command_request then passes one CommandRequest through the readers for numbers,
 * installation, paths and units, and returns at the first reader that reports an error, so a
 * half-filled request does not get out.
 */
#include "cli/option_rules.h"

#include "base/file_type_suffix.h"

#include <QDir>

// Rules after the broken one are not called, so the order of the list decides which error the user
// sees. An empty list refuses nothing.
std::optional<UsageError> first_broken(const BatchParser& p, std::initializer_list<OptionRule> rules)
{
    for (OptionRule rule : rules)
        if (std::optional<UsageError> e = rule(p))
            return e;
    return std::nullopt;
}

std::optional<UsageError> no_band_design_options(const BatchParser& p)
{
    return reject_band_options(p.parser, QStringLiteral("design-band only"));
}

std::optional<UsageError> no_sweep_files(const BatchParser& p)
{
    return reject_options(p, {&p.touchstone, &p.measured}, QStringLiteral("is an option of sweep only."));
}

std::optional<UsageError> no_sweep_range(const BatchParser& p)
{
    return reject_options(p, {&p.start, &p.stop, &p.points}, QStringLiteral("is an option of sweep only."));
}

// The sentence names the commands that do take the option, so it has to change along with the
// subcommands that list this rule.
std::optional<UsageError> no_z0(const BatchParser& p)
{
    return reject_options(p, {&p.z0}, QStringLiteral("is an option of sweep, pattern and design-band only."));
}

// Apart from no_z0 because sheet takes --zq but not --z0.
std::optional<UsageError> no_zq(const BatchParser& p)
{
    return reject_options(p, {&p.zq}, QStringLiteral("is an option of sweep, pattern, design-band and sheet only."));
}

std::optional<UsageError> no_sheet_options(const BatchParser& p)
{
    return reject_options(p, {&p.allowance, &p.overhang, &p.cable_vf, &p.wire_vf, &p.pdf},
                          QStringLiteral("is an option of sheet only."));
}

// Not part of no_sheet_options, since sweep takes --units too and must still refuse the others.
std::optional<UsageError> no_units(const BatchParser& p)
{
    return reject_options(p, {&p.units}, QStringLiteral("is an option of sheet and sweep only."));
}

namespace {

// One `error` goes through all the calls and is returned only at the end, so the later options are
// read even after a bad one. The fields filled by then are of no use when an error comes back.
std::optional<UsageError> read_numbers(const BatchParser& p, CommandRequest& command)
{
    std::optional<UsageError> error;
    command.model.frequency = number_option(p.parser, p.frequency, error);
    command.model.radius = number_option(p.parser, p.radius, error);
    command.model.driven = number_option(p.parser, p.driven, error);
    command.model.second = number_option(p.parser, p.second, error);
    command.model.spacing = number_option(p.parser, p.spacing, error);
    command.analysis.start = number_option(p.parser, p.start, error);
    command.analysis.stop = number_option(p.parser, p.stop, error);
    command.analysis.points = number_option(p.parser, p.points, error);
    command.analysis.z0 = number_option(p.parser, p.z0, error);
    command.analysis.zq = number_option(p.parser, p.zq, error);
    command.analysis.band = number_option(p.parser, p.band, error);
    command.sheet.allowance = number_option(p.parser, p.allowance, error);
    command.sheet.overhang = number_option(p.parser, p.overhang, error);
    command.sheet.cable_vf = number_option(p.parser, p.cable_vf, error);
    command.sheet.wire_vf = number_option(p.parser, p.wire_vf, error);
    return error;
}

// Suffixes are added only once all the paths have been read without error. An empty path stays
// empty, because empty means that no such file was asked for. The opened, saved and measured files
// keep their names as given.
std::optional<UsageError> read_paths(const BatchParser& p, CommandRequest& command)
{
    // The pairs hold pointers, so the loop writes into `command` itself; a new path option needs
    // one more pair here.
    for (auto [option, path] :
         {std::pair{&p.open, &command.open_path}, std::pair{&p.save, &command.save_path},
          std::pair{&p.exporting, &command.export_path}, std::pair{&p.touchstone, &command.touchstone_path},
          std::pair{&p.measured, &command.measured_path}, std::pair{&p.pdf, &command.pdf_path}})
        if (auto e = path_option(p.parser, *option, *path))
            return e;
    // A name without a suffix gets its file type's, as the window's dialogs add it.
    for (auto [path, suffix] : {std::pair{&command.export_path, ".nec"}, std::pair{&command.touchstone_path, ".s1p"},
                                std::pair{&command.pdf_path, ".pdf"}})
        if (!path->isEmpty())
            *path = with_type_suffix(*path, QString::fromLatin1(suffix));
    return std::nullopt;
}

std::optional<UsageError> read_units(const BatchParser& p, CommandRequest& command)
{
    // Without the option the request keeps the units it came with.
    if (!p.parser.isSet(p.units))
        return std::nullopt;
    const QString word = p.parser.value(p.units);
    const std::optional<LengthUnits> units = units_of_word(word);
    if (!units)
        return UsageError{QStringLiteral("The value %1 of --units is not metres or feet-inches.").arg(quoted(word))};
    command.units = *units;
    return std::nullopt;
}

} // namespace

std::variant<BatchRequest, UsageError> command_request(const BatchParser& p, const QStringList& positional,
                                                       OutputFormat format, const Subcommand* subcommand,
                                                       CommandRequest command)
{
    if (positional.size() > 1)
        return UsageError{
            QStringLiteral("Only one command can be run; %1 is one too many.").arg(quoted(positional.at(1)))};
    // first() needs a list that is not empty, so the caller must already have found a command.
    command.command = positional.first();
    if (auto e = read_numbers(p, command))
        return *e;
    if (std::optional<UsageError> e = p.installation.read(p.parser, command.installation))
        return *e;
    command.precalc = p.parser.isSet(p.precalc);
    if (auto e = read_paths(p, command))
        return *e;
    // This has to follow read_paths, which fills measured_path from the command line.
    if (!command.measured_path.isEmpty() && format == OutputFormat::Csv)
        return UsageError{QStringLiteral("--measured cannot be used with --csv: the sweep's CSV has no place for the "
                                         "measurement. Use --json or the text output.")};
    if (auto e = read_units(p, command))
        return *e;
    // The current folder goes in first, as the value that stands when --workdir is not given.
    command.workdir = QDir::currentPath();
    if (auto e = path_option(p.parser, p.workdir, command.workdir))
        return *e;
    return BatchRequest{command, format, subcommand};
}
