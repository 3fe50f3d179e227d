/*
 * Turns the command line into one of three answers: a request to run, a usage error or a text to
 * print. A negative number standing alone is looked for first; then Qt's parser splits the line,
 * help and version are answered, options of other commands are refused, and the chosen Subcommand
 * reads the rest. The first problem met ends the walk, so the order of the checks decides which
 * sentence the user sees.
 */
#include "cli/batch_options.h"

#include "cli/batch_parser.h"
#include "cli/subcommand.h"

#include <QCoreApplication>

namespace {

std::variant<BatchRequest, UsageError, Printout> parse(const QStringList& arguments)
{
    BatchParser p;
    // A negative band is a value to refuse, not an unknown option.
    if (const std::optional<QString> negative = negative_number_argument(arguments, p.options))
        return UsageError{arguments.contains(QStringLiteral("bands"))
                              ? QStringLiteral("The frequency %1 MHz is not above 0.").arg(*negative)
                              : QStringLiteral("The number %1 stands where no number is taken.").arg(*negative)};
    // parse() only records an error, where QCommandLineParser::process() would print it and exit;
    // the caller gets it as a value.
    if (!p.parser.parse(arguments))
        return UsageError{p.parser.errorText()};
    // As Qt's own --help and --version print them, without ending the program from inside the parser.
    if (p.parser.isSet(p.help) || p.parser.isSet(QStringLiteral("help-all")))
        return Printout{p.parser.helpText()};
    if (p.parser.isSet(p.version))
        return Printout{QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n'};

    if (p.parser.isSet(p.json) && p.parser.isSet(p.csv))
        return UsageError{QStringLiteral("--json and --csv cannot be used together.")};
    const OutputFormat format = p.parser.isSet(p.json) ? OutputFormat::Json
        : p.parser.isSet(p.csv)                        ? OutputFormat::Csv
                                                       : OutputFormat::Text;
    const QStringList positional = p.parser.positionalArguments();
    if (positional.isEmpty())
        return UsageError{QStringLiteral("No command was given.")};
    // Null for an unknown name. Null equals no subcommand's address, so the option checks below
    // still run, and "--jobs 2 nosuch" is told about --jobs first. The null check must stay ahead
    // of subcommand->parse.
    const Subcommand* subcommand = find_subcommand(positional.first());
    if (subcommand != &bands_subcommand())
        if (auto e = reject_options(p, {&p.command, &p.jobs}, QStringLiteral("is an option of bands only.")))
            return *e;
    if (subcommand != &analysis_subcommand())
        if (auto e = reject_options(p, {&p.band}, QStringLiteral("is an option of sweep and pattern only.")))
            return *e;
    if (subcommand != &tolerance_subcommand())
        if (const QStringList given = given_tolerance_options(p.parser); !given.isEmpty())
            return UsageError{QStringLiteral("--%1 is an option of tolerance only.").arg(given.first())};
    // --elements is shared with design-band: "--elements 3 design-band" passes here, "--elements 3
    // sweep" does not.
    if (subcommand != &design_nest_subcommand())
        for (const QString& name : given_nest_options(p.parser))
            if (name != u"elements" || subcommand != &design_band_subcommand())
                return UsageError{QStringLiteral("--%1 is an option of design-nest only.").arg(name)};
    if (!subcommand)
        return UsageError{QStringLiteral("Unknown command %1.").arg(quoted(positional.first()))};
    auto parsed = subcommand->parse(p, positional, format);
    if (auto* request = std::get_if<BatchRequest>(&parsed))
        return *request;
    return std::get<UsageError>(parsed);
}

} // namespace

QString usage_text()
{
    BatchParser p;
    const QString help = p.parser.helpText();
    // Keeps the help's first line with its newline; with no newline indexOf gives -1 and nothing
    // is kept.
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
