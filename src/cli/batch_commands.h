#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

struct ModelCommand;

// The commands the command line runs on a model: Run once and the optimising
// commands, by their command-line names. Pre-calc is not among them: it is
// the --precalc step that readies the model before the command.
const ModelCommand* find_batch_command(QStringView name);

QStringList batch_command_names();

// The command "bands" runs when none is named.
inline constexpr char kDefaultBandsCommand[] = "fb-ref-all";
