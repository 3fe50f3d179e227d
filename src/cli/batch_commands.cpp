#include "cli/batch_commands.h"

#include "cli/band_options.h"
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
    return command && is_batch_command(*command) ? command : nullptr;
}

bool is_analysis_command(QStringView name)
{
    return name == u"sweep" || name == u"pattern";
}

QStringList batch_command_names()
{
    QStringList names;
    for (const ModelCommand& command : model_commands())
        if (is_batch_command(command))
            names << QString::fromLatin1(command.name);
    names << QStringLiteral("sweep") << QStringLiteral("pattern") << QString::fromLatin1(kDesignBandCommand)
          << QString::fromLatin1(kSheetCommand);
    return names;
}
