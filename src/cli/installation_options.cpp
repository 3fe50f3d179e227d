/*
 * Reads the installation options into an InstallationOptions and checks them as far as that is
 * possible without a model. read() first records the options as given, then takes the keyed
 * choices, then the numbers, then tests that custom values and custom kinds come together, and
 * last has the values judged by installation_problems. The first problem found ends the reading,
 * so after an error the options may be partly filled. apply_to() later lays the given values over
 * an installation, and read() itself uses it on a throwaway one for the last check.
 */
#include "cli/installation_options.h"

#include "base/number_forms.h"
#include "design/installation_check.h"

#include <array>
#include <cmath>

namespace {

QString name_of(const QCommandLineOption& option)
{
    return QStringLiteral("--") + option.names().constLast();
}

// A finite number; else nothing, and the error says why when the value is
// not a number. Reads nothing once an earlier option has failed.
std::optional<double> finite_option(const QCommandLineParser& parser, const QCommandLineOption& option,
                                    std::optional<UsageError>& error)
{
    // An option that was not given is no error: it gives nothing, and the installation keeps its
    // own value.
    if (!parser.isSet(option) || error)
        return std::nullopt;
    const QString text = parser.value(option);
    const std::optional<double> value = strict_number(text);
    // Infinity and NaN are refused along with text that is no number, so the range checks later on
    // only meet finite values.
    if (!value || !std::isfinite(*value)) {
        error = UsageError{QStringLiteral("The value \"%1\" of %2 is not a number.").arg(text, name_of(option))};
        return std::nullopt;
    }
    return value;
}

QStringList keys_of_grounds()
{
    QStringList keys;
    for (const GroundKind& kind : ground_kinds())
        keys << QString::fromLatin1(kind.key);
    return keys;
}

QStringList keys_of_materials()
{
    QStringList keys;
    for (const MaterialKind& kind : material_kinds())
        keys << QString::fromLatin1(kind.key);
    return keys;
}

} // namespace

// Only the fields that were given overwrite the installation. as_installed and arguments are not
// part of it, so a caller that needs as_installed has to set it separately.
void InstallationOptions::apply_to(Installation& installation) const
{
    if (ground)
        installation.ground = *ground;
    if (permittivity)
        installation.permittivity = *permittivity;
    if (conductivity)
        installation.conductivity = *conductivity;
    if (model)
        installation.model = *model;
    if (height)
        installation.height = *height;
    if (material)
        installation.material = *material;
    if (wire_conductivity)
        installation.wire_conductivity = *wire_conductivity;
}

namespace {

// The ground, the wire's material and the ground model, named by their keys.
std::optional<UsageError> read_kinds(const QCommandLineParser& parser,
                                     std::array<const QCommandLineOption*, 3> options_of, InstallationOptions& options)
{
    const auto& [ground, material, ground_model] = options_of;
    if (parser.isSet(*ground)) {
        const QString key = parser.value(*ground);
        // The keys are compared exactly, so case matters.
        for (const GroundKind& kind : ground_kinds())
            if (key == QLatin1String(kind.key))
                options.ground = kind.ground;
        // An empty value here means that no key matched. This relies on options.ground being empty
        // before the read; a value left from earlier would hide an unknown word.
        if (!options.ground)
            return UsageError{QStringLiteral("Unknown ground \"%1\": --ground takes %2.")
                                  .arg(key, keys_of_grounds().join(QStringLiteral(", ")))};
    }
    if (parser.isSet(*material)) {
        const QString key = parser.value(*material);
        for (const MaterialKind& kind : material_kinds())
            if (key == QLatin1String(kind.key))
                options.material = kind.material;
        // As with the ground, options.material must start out empty for this test to find an
        // unknown word.
        if (!options.material)
            return UsageError{QStringLiteral("Unknown material \"%1\": --material takes %2.")
                                  .arg(key, keys_of_materials().join(QStringLiteral(", ")))};
    }
    if (parser.isSet(*ground_model)) {
        const QString key = parser.value(*ground_model);
        if (key == u"reflection")
            options.model = GroundModel::ReflectionCoefficient;
        else if (key == u"sommerfeld")
            options.model = GroundModel::Sommerfeld;
        else
            return UsageError{
                QStringLiteral("Unknown ground model \"%1\": --ground-model takes reflection or sommerfeld.").arg(key)};
    }
    return std::nullopt;
}

// The custom ground's and wire's values go with the custom kind, and only with it.
std::optional<UsageError> custom_values_problem(const InstallationOptions& options)
{
    // An option that was not given compares unequal to Custom. --epsilon or --sigma without
    // --ground custom is therefore refused, even if the file that --open names has a custom
    // ground: only the command line is looked at here.
    const bool custom_ground = options.ground == Ground::Custom;
    if (custom_ground && !(options.permittivity && options.conductivity))
        return UsageError{QStringLiteral("--ground custom needs both --epsilon and --sigma.")};
    if (!custom_ground && (options.permittivity || options.conductivity))
        return UsageError{QStringLiteral("--epsilon and --sigma go with --ground custom only.")};
    const bool custom_wire = options.material == WireMaterial::Custom;
    if (custom_wire && !options.wire_conductivity)
        return UsageError{QStringLiteral("--material custom needs --conductivity.")};
    if (!custom_wire && options.wire_conductivity)
        return UsageError{QStringLiteral("--conductivity goes with --material custom only.")};
    return std::nullopt;
}

} // namespace

std::optional<UsageError> InstallationOptionSet::read(const QCommandLineParser& parser,
                                                      InstallationOptions& options) const
{
    // Keeps the options in a form that can be passed to another run: --height 12 adds the two
    // entries "--height" and "12", while --as-installed has no value name and adds only itself.
    for (const QCommandLineOption& option : all())
        if (parser.isSet(option)) {
            options.arguments << name_of(option);
            if (!option.valueName().isEmpty())
                options.arguments << parser.value(option);
        }
    options.as_installed = parser.isSet(as_installed);

    // The kinds come first because the check of the custom values needs to know which ground and
    // wire were chosen.
    if (std::optional<UsageError> e = read_kinds(parser, {&ground, &material, &ground_model}, options))
        return e;
    // The four reads share one error. Once it is set the later ones return nothing, so with both
    // --sigma x and --height y wrong the message is about --sigma.
    std::optional<UsageError> error;
    options.permittivity = finite_option(parser, epsilon, error);
    options.conductivity = finite_option(parser, sigma, error);
    options.height = finite_option(parser, height, error);
    options.wire_conductivity = finite_option(parser, conductivity, error);
    if (error)
        return error;

    if (std::optional<UsageError> e = custom_values_problem(options))
        return e;
    const bool custom_ground = options.ground == Ground::Custom;
    // What can be told without the model; whether the loops clear the ground
    // is judged once the model is built.
    if (options.height && *options.height < 0)
        return UsageError{
            QStringLiteral("The value %1 of --height is negative: it is the boom's height above the ground.")
                .arg(general_text(*options.height))};
    // A default installation carries the given values to the check only; it is dropped when read()
    // returns.
    Installation values;
    options.apply_to(values);
    values.ground = custom_ground ? Ground::Custom : Ground::FreeSpace; // the custom values, not the height
    // The design's five numbers are all zero, since no loops are known yet; only the installation
    // in it is meant to be judged.
    const QList<InstallationProblem> problems = installation_problems(QuadDesign(0, 0, 0, 0, 0, values));
    // Only the first problem is reported, in the words of installation_problems.
    if (!problems.isEmpty())
        return UsageError{problems.first().sentence};
    return std::nullopt;
}
