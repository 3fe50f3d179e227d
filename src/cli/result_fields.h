#pragma once

#include "model/box_table.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The boxes the command line prints, in the box table's order: its key in
// JSON and CSV, the window's caption for it in the plain form.
inline const std::vector<BoxInfo>& result_fields()
{
    return box_table();
}

// What a command left in the boxes.
struct CommandResult {
    QString command;   // command-line name
    QString caption;   // the button's caption
    QStringList texts; // box texts, in box_table() order, exactly as the boxes hold them
    int solver_runs = 0;
    // Degrees above the horizon where the gains were read, for a command run
    // as installed over a ground (its take-off angle); else along the boom.
    std::optional<double> gain_elevation;
};

// A number in JSON; null when it is not finite (JSON has no infinity).
QJsonValue json_number(double value);

// A box text in JSON: a number when the text is one, null when it is empty,
// else the text itself.
QJsonValue json_value_of_box(const QString& text);

QByteArray format_text(const CommandResult& result);
QByteArray format_json(const CommandResult& result);
QByteArray format_csv(const CommandResult& result);

// The key of the solver-run count in JSON and CSV.
inline constexpr char kSolverRunsKey[] = "solver_runs";
// The key of the gains' elevation, present only when they were not read along the boom.
inline constexpr char kGainElevationKey[] = "gain_elevation";
