#include "cli/batch_options.h"

#include "band/band_presets.h"
#include "base/file_type_suffix.h"
#include "base/number_forms.h"
#include "cli/batch_commands.h"
#include "cli/batch_parser.h"
#include "model/box_table.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <cmath>

namespace {

std::variant<BatchRequest, UsageError, Printout> parse(const QStringList& arguments)
{
    BatchParser p;
    // A negative band is a value to refuse, not an unknown option.
    if (const std::optional<QString> negative = negative_number_argument(arguments, p.options))
        return UsageError{arguments.contains(QStringLiteral("bands"))
                              ? QStringLiteral("The frequency %1 MHz is not above 0.").arg(*negative)
                              : QStringLiteral("The number %1 stands where no number is taken.").arg(*negative)};
    if (!p.parser.parse(arguments))
        return UsageError{p.parser.errorText()};
    // As Qt's own --help and --version print them, without ending the program from inside the parser.
    if (p.parser.isSet(p.help) || p.parser.isSet(QStringLiteral("help-all")))
        return Printout{p.parser.helpText()};
    if (p.parser.isSet(p.version))
        return Printout{QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n'};

    BatchRequest request;
    if (p.parser.isSet(p.json) && p.parser.isSet(p.csv))
        return UsageError{QStringLiteral("--json and --csv cannot be used together.")};
    if (p.parser.isSet(p.json))
        request.format = OutputFormat::Json;
    else if (p.parser.isSet(p.csv))
        request.format = OutputFormat::Csv;

    const QStringList positional = p.parser.positionalArguments();
    if (positional.isEmpty())
        return UsageError{QStringLiteral("No command was given.")};

    std::optional<UsageError> error;
    if (positional.first() == u"bands") {
        if (auto e = reject_options(p,
                                    {&p.frequency, &p.driven, &p.second, &p.spacing, &p.open, &p.precalc, &p.save,
                                     &p.exporting, &p.touchstone, &p.measured, &p.units, &p.allowance, &p.overhang,
                                     &p.cable_vf, &p.wire_vf, &p.pdf, &p.workdir, &p.start, &p.stop},
                                    QStringLiteral("cannot be used with bands: every band starts from its "
                                                   "Pre-calc model in a private temporary folder.")))
            return *e;
        BandsRequest bands;
        bands.command =
            p.parser.isSet(p.command) ? p.parser.value(p.command) : QString::fromLatin1(kDefaultBandsCommand);
        if (is_analysis_command(bands.command))
            return UsageError{QStringLiteral("bands runs a design command for every band; %1 is an analysis.")
                                  .arg(quoted(bands.command))};
        if (bands.command == QLatin1String(kDesignBandCommand)) {
            if (auto e = read_band_options(p.parser, false, bands.band))
                return UsageError{*e};
            if (auto e = reject_installation_without_as_installed(p))
                return *e;
        } else {
            if (auto e = reject_options(p, {&p.points, &p.z0, &p.zq},
                                        QStringLiteral("is an option of bands only with --command design-band.")))
                return *e;
            if (auto e = reject_band_options(p.parser, QStringLiteral("bands only with --command design-band")))
                return *e;
            if (!find_batch_command(bands.command))
                return UsageError{QStringLiteral("Unknown command %1.").arg(quoted(bands.command))};
        }
        bands.frequencies = positional.mid(1);
        if (bands.frequencies.isEmpty())
            return UsageError{QStringLiteral("bands needs at least one frequency.")};
        for (const QString& f : bands.frequencies) {
            const std::optional<double> value = strict_number(f);
            if (!value || !std::isfinite(*value))
                return UsageError{QStringLiteral("The frequency %1 is not a number.").arg(quoted(f))};
            if (bands.command == QLatin1String(kDesignBandCommand) && !preset_holding(*value))
                return UsageError{QStringLiteral("The frequency %1 MHz lies in none of the amateur bands from 160 m "
                                                 "to 6 m that design-band knows.")
                                      .arg(f)};
        }
        bands.radius = number_option(p.parser, p.radius, error);
        if (error)
            return *error;
        if (const std::optional<QString> e = p.installation.read(p.parser, bands.installation))
            return UsageError{*e};
        bands.jobs = QThread::idealThreadCount();
        if (p.parser.isSet(p.jobs)) {
            bool ok = false;
            bands.jobs = p.parser.value(p.jobs).toInt(&ok);
            if (!ok || bands.jobs < 1)
                return UsageError{QStringLiteral("The value %1 of -j is not a whole number of at least 1.")
                                      .arg(quoted(p.parser.value(p.jobs)))};
        }
        request.what = bands;
        return request;
    }

    if (auto e = reject_options(p, {&p.command, &p.jobs}, QStringLiteral("is an option of bands only.")))
        return *e;
    CommandRequest command;
    command.command = positional.first();
    const bool analysis = is_analysis_command(command.command);
    const bool band_design = command.command == QLatin1String(kDesignBandCommand);
    const bool sheet = command.command == QLatin1String(kSheetCommand);
    if (!analysis && !band_design && !sheet && !find_batch_command(command.command))
        return UsageError{QStringLiteral("Unknown command %1.").arg(quoted(command.command))};
    if (band_design) {
        if (auto e = reject_options(p, {&p.start, &p.stop, &p.save, &p.exporting},
                                    QStringLiteral("cannot be used with design-band: it prints a design and "
                                                   "changes no box.")))
            return *e;
        if (auto e = read_band_options(p.parser, true, command.band))
            return UsageError{*e};
        if (auto e = reject_installation_without_as_installed(p))
            return *e;
    } else if (auto e = reject_band_options(p.parser, QStringLiteral("design-band only"))) {
        return *e;
    }
    if (command.command != u"sweep")
        if (auto e = reject_options(p, {&p.touchstone, &p.measured}, QStringLiteral("is an option of sweep only.")))
            return *e;
    if (command.command != u"sweep" && !band_design)
        if (auto e = reject_options(p, {&p.start, &p.stop, &p.points}, QStringLiteral("is an option of sweep only.")))
            return *e;
    if (!analysis && !band_design)
        if (auto e = reject_options(p, {&p.z0}, QStringLiteral("is an option of sweep, pattern and design-band only.")))
            return *e;
    if (!analysis && !band_design && !sheet)
        if (auto e = reject_options(p, {&p.zq},
                                    QStringLiteral("is an option of sweep, pattern, design-band and sheet only.")))
            return *e;
    if (!sheet)
        if (auto e = reject_options(p, {&p.allowance, &p.overhang, &p.cable_vf, &p.wire_vf, &p.pdf},
                                    QStringLiteral("is an option of sheet only.")))
            return *e;
    if (!sheet && command.command != u"sweep")
        if (auto e = reject_options(p, {&p.units}, QStringLiteral("is an option of sheet and sweep only.")))
            return *e;
    if (sheet) {
        if (auto e = reject_options(p, {&p.save, &p.exporting},
                                    QStringLiteral("cannot be used with sheet: the sheet changes no dimension.")))
            return *e;
        if (request.format == OutputFormat::Csv)
            return UsageError{QStringLiteral("--csv cannot be used with sheet: use the text or --json.")};
    }
    if (analysis)
        if (auto e = reject_options(p, {&p.installation.as_installed},
                                    QStringLiteral("is for the design commands: %1 analyses the installation as it is.")
                                        .arg(command.command)))
            return *e;
    if (analysis)
        if (auto e = reject_options(
                p, {&p.save},
                QStringLiteral("cannot be used with %1: an analysis changes no dimension.").arg(command.command)))
            return *e;
    if (positional.size() > 1)
        return UsageError{
            QStringLiteral("Only one command can be run; %1 is one too many.").arg(quoted(positional.at(1)))};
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
    command.sheet.allowance = number_option(p.parser, p.allowance, error);
    command.sheet.overhang = number_option(p.parser, p.overhang, error);
    command.sheet.cable_vf = number_option(p.parser, p.cable_vf, error);
    command.sheet.wire_vf = number_option(p.parser, p.wire_vf, error);
    if (error)
        return *error;
    if (const std::optional<QString> e = p.installation.read(p.parser, command.installation))
        return UsageError{*e};
    command.precalc = p.parser.isSet(p.precalc);
    for (auto [option, path] :
         {std::pair{&p.open, &command.open_path}, std::pair{&p.save, &command.save_path},
          std::pair{&p.exporting, &command.export_path}, std::pair{&p.touchstone, &command.touchstone_path},
          std::pair{&p.measured, &command.measured_path}, std::pair{&p.pdf, &command.pdf_path}})
        if (auto e = path_option(p.parser, *option, *path))
            return *e;
    // A name without a suffix gets its file type's, as the window's dialogs add it.
    for (auto [path, suffix] : {std::pair{&command.export_path, ".nec"}, std::pair{&command.touchstone_path, ".s1p"},
                                std::pair{&command.pdf_path, ".pdf"}})
        if (!path->isEmpty())
            *path = with_type_suffix(*path, QString::fromLatin1(suffix));
    if (!command.measured_path.isEmpty() && request.format == OutputFormat::Csv)
        return UsageError{QStringLiteral("--measured cannot be used with --csv: the sweep's CSV has no place for the "
                                         "measurement. Use --json or the text output.")};
    if (p.parser.isSet(p.units)) {
        const QString units = p.parser.value(p.units);
        if (units != u"metres" && units != u"feet-inches")
            return UsageError{
                QStringLiteral("The value %1 of --units is not metres or feet-inches.").arg(quoted(units))};
        command.units = units == u"metres" ? LengthUnits::Metres : LengthUnits::FeetInches;
    }
    command.workdir = QDir::currentPath();
    if (auto e = path_option(p.parser, p.workdir, command.workdir))
        return *e;
    request.what = command;
    return request;
}

} // namespace

QString usage_text()
{
    BatchParser p;
    const QString help = p.parser.helpText();
    return help.left(help.indexOf(u'\n') + 1)
        + QStringLiteral("COMMAND is one of: %1. --help lists every option.\n").arg(BatchParser::command_list());
}

QString help_text()
{
    return BatchParser().parser.helpText();
}

std::variant<BatchRequest, UsageError, Printout> parse_batch_options(const QStringList& arguments)
{
    return parse(arguments);
}
