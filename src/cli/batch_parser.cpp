/*
 * Builds the parser that knows the whole command line, with its help text, and holds the checks
 * that the commands' own parsing shares. The constructor gathers the options into one list, which
 * it gives to Qt's parser and which negative_number_argument reads before any parsing. The other
 * checks read the parser afterwards, so they need parse() to have run. They print nothing: each
 * hands back a UsageError, or nothing when all is well, and leaves it to the caller to stop.
 */
#include "cli/batch_parser.h"

#include "band/band_presets.h"
#include "base/number_forms.h"
#include "cli/batch_commands.h"

#include <QDir>

#include <cmath>

// An input box's option: its key, "The frequency in MHz (the "Frequency Mhz" box)."
QCommandLineOption box_option(Box box)
{
    // The unit serves twice: in the sentence, and as the option's value name. The value name is
    // what makes Qt expect a value, so a box with an empty unit would become a plain switch.
    const BoxInfo& info = box_info(box);
    return QCommandLineOption(
        QString::fromUtf8(info.key),
        QStringLiteral("%1 in %2 (the \"%3\" box).")
            .arg(QString::fromUtf8(info.label), QString::fromUtf8(info.unit), QString::fromUtf8(info.caption)),
        QString::fromUtf8(info.unit));
}

BatchParser::BatchParser()
{
    // "-abc" is read as -a -b -c, and "-j4" as -j with the value 4. This is also why a lone "-7"
    // would be looked up as an option named 7.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.setApplicationDescription(description());
    // A new option member must be listed here, or the parser will not know it. help and version
    // are left out because their member initialisers have already added them to the parser, which
    // is declared before them. Neither takes a value, so negative_number_argument does not miss
    // them.
    options = {frequency, radius, driven,    second,   spacing,  open,    precalc, save,    exporting, touchstone,
               measured,  units,  allowance, overhang, cable_vf, wire_vf, pdf,     workdir, json,      csv,
               start,     stop,   points,    z0,       zq,       band,    command, jobs};
    // These groups come from their own modules. Names must be unique across all the lists, since
    // Qt refuses an option whose name is already registered.
    options += band_design_options();
    options += tolerance_options();
    options += nest_options();
    options += installation.all();
    parser.addOptions(options);
    // Positional arguments are declared for the help text only; Qt does not check how many are
    // given, so an absent COMMAND is caught after parsing.
    parser.addPositionalArgument(QStringLiteral("COMMAND"), QStringLiteral("One of: %1.").arg(command_list()));
    parser.addPositionalArgument(QStringLiteral("MHZ..."), QStringLiteral("bands: the frequencies to design."),
                                 QStringLiteral("[MHZ...]"));
}

// Serves both the --help text and the short usage text, so the two name the same commands.
QString BatchParser::command_list()
{
    return (batch_command_names() << QStringLiteral("bands")).join(QStringLiteral(", "));
}

// The leading newline sets a blank line under the usage line, which usage_text cuts off at the
// first newline. Option names, ranges and exit statuses are written out by hand here, so a change
// to any of them has to be repeated in this text.
QString BatchParser::description()
{
    return QStringLiteral(
        "\nRuns one COMMAND on one model without a window and prints the boxes; bands runs one design\n"
        "command for each frequency given:\n"
        "  halvane --batch [options] COMMAND\n"
        "  halvane --batch [model options] design-band --low MHZ --high MHZ [--points N] [--feed qw|direct]\n"
        "      [--z0 OHMS] [--zq OHMS] [--swr RATIO] [--goal fb|gain] [--min-fb DB] [--director] [--budget N]\n"
        "      [--elements 2..5]\n"
        "  halvane --batch [model options] [--allowance M] [--overhang M] [--zq OHMS] [--cable-vf VF]\n"
        "      [--wire-vf VF] [--units UNITS] [--pdf FILE.pdf] [--json] sheet\n"
        "  halvane --batch bands MHZ... [--command COMMAND] [--radius M] [-j N] [--json | --csv]\n"
        "  halvane --batch [model options] tolerance [--low MHZ --high MHZ] [--points N] [--feed qw|direct]\n"
        "      [--samples N] [--seed N] [--side-mm MM] [--position-mm MM] [--distribution uniform|normal]\n"
        "      [--target-fb DB] [--json | --csv]\n"
        "  halvane --batch [--radius M] design-nest --bands MHZ,... [--elements 2..5] [--spreaders sloping|straight]\n"
        "      [--unused open|shorted|terminated] [--feed qw|direct|auto] [--goal fb|gain] [--swr RATIO]\n"
        "      [--points N] [--budget N] [--json]\n"
        "Any of them takes the installation: [--ground G [--epsilon ER --sigma S/M]] [--ground-model M]\n"
        "[--height M] [--material W [--conductivity S/M]] [--as-installed].\n"
        "The model is built in this order: --open, then --frequency and --radius, then --precalc (from that\n"
        "frequency), then --driven, --second and --spacing; each value goes into its box as if typed there.\n"
        "The solver's scratch files are left in the --workdir folder; --open and --save do not move it. With\n"
        "bands, each frequency is designed from its Pre-calc model in a private temporary folder.\n"
        "sweep and pattern analyse the model as the Sweep and Pattern window does, in a private folder;\n"
        "--csv gives the sweep's or the pattern's rows as that window exports them.\n"
        "design-band searches the three lengths for the band from --low to --high, as the Design for\n"
        "Band window does, and shows the model built by the options beside it (with --elements 3 to 5, the\n"
        "band's reflector, driven loop and directors, printed as design-nest prints a band); with bands --command\n"
        "design-band, each frequency stands for the amateur band that holds it.\n"
        "tolerance says how exactly the model must be built: each figure's change per cm of each dimension,\n"
        "the spread of random builds, and the side tolerance that keeps the band's limits in 95 % of them.\n"
        "design-nest designs every band's loops on one spider together, each band with the others present.\n"
        "The installation (ground, height, wire) starts as --open's file gives it, else free space with\n"
        "lossless wire; sweep and pattern analyse it, --save writes it, and with --as-installed the\n"
        "commands design for it, reading the gains at the take-off angle of the design frequency.\n"
        "Without --batch (and without --help or --version), halvane opens its window.\n"
        "Exit status: 0 done, 1 the command (or a band) failed, 2 bad options.");
}

// The option's text when it is a finite decimal number, as a box would take it.
std::optional<QString> number_option(const QCommandLineParser& parser, const QCommandLineOption& option,
                                     std::optional<UsageError>& error)
{
    if (!parser.isSet(option))
        return std::nullopt;
    const QString text = parser.value(option);
    const std::optional<double> value = strict_number(text);
    // Only the first bad value is reported: once error is set, later calls leave it alone. A bad
    // text met after that is returned as it stands, so a caller must look at error before using
    // any of the texts. The sign and range are not checked here; "-3" passes as a number.
    if ((!value || !std::isfinite(*value)) && !error) {
        error = UsageError{
            QStringLiteral("The value %1 of --%2 is not a number.").arg(quoted(text), option.names().constLast())};
        return std::nullopt;
    }
    return text;
}

// The first match in the order of the list is named, not the first one typed: with {command, jobs}
// and "-j 2 --command fb-ref-all", the sentence is about --command. why finishes the sentence
// after the option's name. constLast picks the long name, "jobs" out of "j" and "jobs", to suit
// the two dashes.
std::optional<UsageError> reject_options(const BatchParser& p, const QList<const QCommandLineOption*>& options,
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
std::optional<UsageError> reject_installation_without_as_installed(const BatchParser& p)
{
    const InstallationOptionSet& i = p.installation;
    if (p.parser.isSet(i.as_installed))
        return std::nullopt;
    // Only presence counts: an option that repeats its default value is refused too.
    return reject_options(p,
                          {&i.ground, &i.epsilon, &i.sigma, &i.ground_model, &i.height, &i.material, &i.conductivity},
                          QStringLiteral("changes nothing for design-band without --as-installed: without it the "
                                         "band is designed in free space with lossless wire."));
}

namespace {

// The path need not exist, as cleanPath works on the text alone: from /tmp/run, "../a.nec" becomes
// /tmp/a.nec.
QString absolute(const QString& path)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

} // namespace

// path is written only on success. When the option is not given it keeps what it held, so a
// request's path that starts empty still means "not given".
std::optional<UsageError> path_option(const QCommandLineParser& parser, const QCommandLineOption& option, QString& path)
{
    if (!parser.isSet(option))
        return std::nullopt;
    const QString value = parser.value(option);
    // An empty value has to be refused before absolute() sees it, which would turn it into the
    // current folder itself.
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
    // Names of the options that are followed by a value, without dashes and with short and long
    // forms alike; an option with an empty value name is a switch.
    QStringList taking_values;
    for (const QCommandLineOption& option : options)
        if (!option.valueName().isEmpty())
            taking_values += option.names();
    // Starts at 1 because the program's name comes first.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // After "--" Qt takes everything as positional, so a negative number there is no longer
        // mistaken for options.
        if (argument == u"--")
            return std::nullopt;
        const std::optional<double> number = strict_number(argument);
        if (argument.startsWith(u'-') && number && *number < 0)
            return argument;
        // Strips one or two dashes to compare with the bare names. "--points=-3" gives
        // "points=-3", which matches no name, and rightly so: its value is in the same argument
        // and the next one must still be looked at.
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        // In "--points -3 bands -7" the -3 is stepped over as the value of --points, and -7 is the
        // one returned.
        if (argument.startsWith(u'-') && taking_values.contains(name))
            ++i; // its value follows, whatever it looks like
    }
    return std::nullopt;
}
