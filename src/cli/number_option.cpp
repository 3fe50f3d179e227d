/*
 * Reads one number option. An unset option and a good number both return nothing, and only a
 * finite number changes `out`, so a caller's default survives an option that is absent or refused.
 */
#include "cli/number_option.h"

#include "base/number_forms.h"
#include "base/quoted.h"

#include <cmath>

std::optional<UsageError> finite_number_option(const QCommandLineParser& parser, const QString& name, double& out,
                                               QString* text)
{
    if (!parser.isSet(name))
        return std::nullopt;
    const QString given = parser.value(name);
    const std::optional<double> value = strict_number(given);
    if (!value || !std::isfinite(*value))
        return UsageError{QStringLiteral("The value %1 of --%2 is not a number.").arg(quoted(given), name)};
    out = *value;
    if (text)
        *text = given;
    return std::nullopt;
}
