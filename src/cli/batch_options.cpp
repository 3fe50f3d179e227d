#include "cli/batch_options.h"

#include "band/band_presets.h"
#include "base/number_forms.h"
#include "cli/batch_commands.h"
#include "model/box_table.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <cmath>

namespace {

// An input box's option: its key, "The frequency in MHz (the "Frequency Mhz" box)."
QCommandLineOption box_option(Box box)
{
    const BoxInfo& info = box_info(box);
    return QCommandLineOption(
        QString::fromUtf8(info.key),
        QStringLiteral("%1 in %2 (the \"%3\" box).")
            .arg(QString::fromUtf8(info.label), QString::fromUtf8(info.unit), QString::fromUtf8(info.caption)),
        QString::fromUtf8(info.unit));
}

struct Parser {
    QCommandLineParser parser;
    QList<QCommandLineOption> options; // every option, as added to the parser
    QCommandLineOption frequency = box_option(Box::Text9);
    QCommandLineOption radius = box_option(Box::Text12);
    QCommandLineOption driven = box_option(Box::Text5);
    QCommandLineOption second = box_option(Box::Text6);
    QCommandLineOption spacing = box_option(Box::Text7);
    QCommandLineOption open{"open", "Take the model from a .nec model file, as File > Open File does.", "file"};
    QCommandLineOption precalc{"precalc", "Starting dimensions from the frequency, as the Pre-calc button gives them."};
    QCommandLineOption save{"save", "Save the final model, as File > Save File does.", "file"};
    QCommandLineOption exporting{"export",
                                 "Write the final model for other NEC-2 programs, as File > Export does (with "
                                 "sweep: the sweep's frequencies).",
                                 "file"};
    QCommandLineOption touchstone{"touchstone", "sweep: write the modelled S11 on Z0 as a Touchstone .s1p file.",
                                  "file"};
    QCommandLineOption measured{"measured",
                                "sweep: a measured Touchstone .s1p file of the antenna as built, set beside the model, "
                                "with how much to trim the driven loop.",
                                "file"};
    QCommandLineOption units{"units", "sheet, sweep --measured: lengths in metres or feet-inches (default metres).",
                             "units"};
    QCommandLineOption allowance{"allowance", "sheet: extra wire per loop for the joint in metres (default 0.10).",
                                 "m"};
    QCommandLineOption overhang{"overhang", "sheet: spreader beyond the wire in metres (default 0).", "m"};
    QCommandLineOption cable_vf{"cable-vf", "sheet: velocity factor of the matching cable (default 0.66).", "VF"};
    QCommandLineOption wire_vf{"wire-vf", "sheet: velocity factor of insulated wire (default 1).", "VF"};
    QCommandLineOption pdf{"pdf", "sheet: also save the sheet as an A4 PDF, as the build sheet window does.", "file"};
    QCommandLineOption workdir{
        "workdir", "Folder for the solver's scratch files i.txt and o.txt (default: the current folder).", "dir"};
    QCommandLineOption json{"json", "Print the result as one JSON object."};
    QCommandLineOption csv{"csv", "Print the result as CSV with a header row."};
    QCommandLineOption start{"start", "sweep: first frequency in MHz (default: 2.5 % below the design frequency).",
                             "MHz"};
    QCommandLineOption stop{"stop", "sweep: last frequency in MHz (default: 2.5 % above the design frequency).", "MHz"};
    QCommandLineOption points{
        "points", "sweep: number of frequencies (default 41, at most 500); design-band: of the band (default 7).", "N"};
    QCommandLineOption z0{"z0", "sweep, pattern, design-band: reference impedance for the SWR in ohms (default 50).",
                          "ohms"};
    QCommandLineOption zq{
        "zq", "sweep, pattern, design-band, sheet: impedance of the quarter-wave section in ohms (default 75).",
        "ohms"};
    QCommandLineOption command{"command", "bands: the command run for every frequency (default fb-ref-all).",
                               "command"};
    QCommandLineOption jobs{QStringList{"j", "jobs"},
                            "bands: frequencies designed at once (default: the number of cores).", "N"};
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();
    InstallationOptionSet installation;

    Parser()
    {
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
        parser.setApplicationDescription(description());
        options = {frequency,  radius,   driven, second,    spacing,  open,     precalc, save,    exporting,
                   touchstone, measured, units,  allowance, overhang, cable_vf, wire_vf, pdf,     workdir,
                   json,       csv,      start,  stop,      points,   z0,       zq,      command, jobs};
        options += band_design_options();
        options += installation.all();
        parser.addOptions(options);
        parser.addPositionalArgument(QStringLiteral("COMMAND"), QStringLiteral("One of: %1.").arg(command_list()));
        parser.addPositionalArgument(QStringLiteral("MHZ..."), QStringLiteral("bands: the frequencies to design."),
                                     QStringLiteral("[MHZ...]"));
    }

    static QString command_list()
    {
        return (batch_command_names() << QStringLiteral("bands")).join(QStringLiteral(", "));
    }

    static QString description()
    {
        return QStringLiteral(
            "\nRuns one COMMAND on one model without a window and prints the boxes; bands runs one design\n"
            "command for each frequency given:\n"
            "  halvane --batch [options] COMMAND\n"
            "  halvane --batch [model options] design-band --low MHZ --high MHZ [--points N] [--feed qw|direct]\n"
            "      [--z0 OHMS] [--zq OHMS] [--swr RATIO] [--goal fb|gain] [--min-fb DB] [--director] [--budget N]\n"
            "  halvane --batch [model options] [--allowance M] [--overhang M] [--zq OHMS] [--cable-vf VF]\n"
            "      [--wire-vf VF] [--units UNITS] [--pdf FILE.pdf] [--json] sheet\n"
            "  halvane --batch bands MHZ... [--command COMMAND] [--radius M] [-j N] [--json | --csv]\n"
            "Any of them takes the installation: [--ground G [--epsilon ER --sigma S/M]] [--ground-model M]\n"
            "[--height M] [--material W [--conductivity S/M]] [--as-installed].\n"
            "The model is built in this order: --open, then --frequency and --radius, then --precalc (from that\n"
            "frequency), then --driven, --second and --spacing; each value goes into its box as if typed there.\n"
            "The solver's scratch files are left in the --workdir folder; --open and --save do not move it. With\n"
            "bands, each frequency is designed from its Pre-calc model in a private temporary folder.\n"
            "sweep and pattern analyse the model as the Sweep and Pattern window does, in a private folder;\n"
            "--csv gives the sweep's or the pattern's rows as that window exports them.\n"
            "design-band searches the three lengths for the band from --low to --high, as the Design for\n"
            "Band window does, and shows the model built by the options beside it; with bands --command\n"
            "design-band, each frequency stands for the amateur band that holds it.\n"
            "The installation (ground, height, wire) starts as --open's file gives it, else free space with\n"
            "lossless wire; sweep and pattern analyse it, --save writes it, and with --as-installed the\n"
            "commands design for it, reading the gains at the take-off angle of the design frequency.\n"
            "Exit status: 0 done, 1 the command (or a band) failed, 2 bad options.");
    }
};

QString quoted(const QString& text)
{
    return QStringLiteral("\"%1\"").arg(text);
}

// The option's text when it is a finite decimal number, as a box would take it.
std::optional<QString> number_option(const QCommandLineParser& parser, const QCommandLineOption& option,
                                     std::optional<UsageError>& error)
{
    if (!parser.isSet(option))
        return std::nullopt;
    const QString text = parser.value(option);
    const std::optional<double> value = strict_number(text);
    if ((!value || !std::isfinite(*value)) && !error) {
        error = UsageError{
            QStringLiteral("The value %1 of --%2 is not a number.").arg(quoted(text), option.names().constLast())};
        return std::nullopt;
    }
    return text;
}

std::optional<UsageError> reject_options(const Parser& p, const QList<const QCommandLineOption*>& options,
                                         const QString& why)
{
    for (const QCommandLineOption* option : options)
        if (p.parser.isSet(*option))
            return UsageError{QStringLiteral("--%1 %2").arg(option->names().constLast(), why)};
    return std::nullopt;
}

// A design-for-band option given to a command that takes none.
std::optional<UsageError> reject_band_options(const QCommandLineParser& parser, const QString& whose)
{
    const QStringList given = given_band_options(parser);
    if (given.isEmpty())
        return std::nullopt;
    return UsageError{QStringLiteral("--%1 is an option of %2.").arg(given.first(), whose)};
}

// design-band designs as installed with --as-installed only, as the design
// commands do; an installation option without it would change nothing.
std::optional<UsageError> reject_installation_without_as_installed(const Parser& p)
{
    const InstallationOptionSet& i = p.installation;
    if (p.parser.isSet(i.as_installed))
        return std::nullopt;
    return reject_options(p,
                          {&i.ground, &i.epsilon, &i.sigma, &i.ground_model, &i.height, &i.material, &i.conductivity},
                          QStringLiteral("changes nothing for design-band without --as-installed: without it the "
                                         "band is designed in free space with lossless wire."));
}

QString absolute(const QString& path)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

std::optional<UsageError> path_option(const QCommandLineParser& parser, const QCommandLineOption& option, QString& path)
{
    if (!parser.isSet(option))
        return std::nullopt;
    const QString value = parser.value(option);
    if (value.isEmpty())
        return UsageError{QStringLiteral("--%1 needs a name.").arg(option.names().constLast())};
    path = absolute(value);
    return std::nullopt;
}

// The first argument that is a negative number standing on its own (not the
// value of an option before it), which the parser would take for options
// ("-7" as "-7"'s short options); nothing when there is none.
std::optional<QString> negative_number_argument(const QStringList& arguments, const QList<QCommandLineOption>& options)
{
    QStringList taking_values;
    for (const QCommandLineOption& option : options)
        if (!option.valueName().isEmpty())
            taking_values += option.names();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--")
            return std::nullopt;
        const std::optional<double> number = strict_number(argument);
        if (argument.startsWith(u'-') && number && *number < 0)
            return argument;
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        if (argument.startsWith(u'-') && taking_values.contains(name))
            ++i; // its value follows, whatever it looks like
    }
    return std::nullopt;
}

std::variant<BatchRequest, UsageError, Printout> parse(const QStringList& arguments)
{
    Parser p;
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
    Parser p;
    const QString help = p.parser.helpText();
    return help.left(help.indexOf(u'\n') + 1)
        + QStringLiteral("COMMAND is one of: %1. --help lists every option.\n").arg(Parser::command_list());
}

QString help_text()
{
    return Parser().parser.helpText();
}

std::variant<BatchRequest, UsageError, Printout> parse_batch_options(const QStringList& arguments)
{
    return parse(arguments);
}
