/*
 * Filters a list of options down to those the parser has set, each by its first name.
 */
#include "cli/given_options.h"

QStringList given_options(const QCommandLineParser& parser, const QList<QCommandLineOption>& options)
{
    QStringList given;
    for (const QCommandLineOption& option : options)
        if (parser.isSet(option.names().constFirst()))
            given << option.names().constFirst();
    return given;
}
