/*
 * Decides which names the command line accepts as model commands or analyses, and lists all
 * command names. Model commands come from the shared command table with precalc filtered out; the
 * analyses take their names from analysis_command_name, which serves both lookup and listing.
 */
#include "cli/batch_commands.h"

#include "cli/band_options.h"
#include "cli/nest_options.h"
#include "cli/tolerance_options.h"
#include "commands/command_table.h"

namespace {

bool is_batch_command(const ModelCommand& command)
{
    return QLatin1String(command.name) != QLatin1String("precalc");
}

} // namespace

const ModelCommand* find_batch_command(QStringView name)
{
    const ModelCommand* command = find_model_command(name);
    // Null means an unknown name or precalc; callers cannot tell which.
    return command && is_batch_command(*command) ? command : nullptr;
}

std::optional<AnalysisKind> analysis_kind(QStringView name)
{
    // A new kind must be added to this list, or its name is not recognised.
    for (AnalysisKind kind : {AnalysisKind::Sweep, AnalysisKind::Pattern})
        if (name == analysis_command_name(kind))
            return kind;
    return std::nullopt;
}

bool is_analysis_command(QStringView name)
{
    return analysis_kind(name).has_value();
}

QString analysis_command_name(AnalysisKind kind)
{
    // Any kind but Sweep is named pattern, so a new one needs its own case.
    return kind == AnalysisKind::Sweep ? QStringLiteral("sweep") : QStringLiteral("pattern");
}

QStringList batch_command_names()
{
    QStringList names;
    for (const ModelCommand& command : model_commands())
        if (is_batch_command(command))
            names << QString::fromLatin1(command.name);
    names << analysis_command_name(AnalysisKind::Sweep) << analysis_command_name(AnalysisKind::Pattern)
          << QString::fromLatin1(kDesignBandCommand) << QString::fromLatin1(kSheetCommand)
          << QString::fromLatin1(kToleranceCommand) << QString::fromLatin1(kDesignNestCommand);
    return names;
}
