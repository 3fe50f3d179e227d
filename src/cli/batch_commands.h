#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

struct ModelCommand;

// The commands the command line runs on a model: Run once and the optimising
// commands, by their command-line names. Pre-calc is not among them: it is
// the --precalc step that readies the model before the command.
const ModelCommand* find_batch_command(QStringView name);

// The analyses of the model: "sweep" (impedance, SWR, gain and F/B over a
// band of frequencies) and "pattern" (the radiation pattern at the design
// frequency). They run in a private folder and change no box.
enum class AnalysisKind { Sweep, Pattern };
std::optional<AnalysisKind> analysis_kind(QStringView name);
bool is_analysis_command(QStringView name);
QString analysis_command_name(AnalysisKind kind);

// The build sheet: what to cut for the model, after one solver run.
inline constexpr char kSheetCommand[] = "sheet";

// Every command the command line runs: the model commands, the analyses, design-band and the sheet.
QStringList batch_command_names();

// The command "bands" runs when none is named.
inline constexpr char kDefaultBandsCommand[] = "fb-ref-all";
