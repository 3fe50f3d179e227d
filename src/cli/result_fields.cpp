/*
 * Prints one command's result as text, JSON or CSV from a single table, result_fields(). The table
 * and result.texts are matched by index, so their orders must agree; captions label the text, keys
 * the JSON and CSV. Solver runs follow the table's fields, and the gain elevation appears only
 * when it is set.
 */
#include "cli/result_fields.h"

#include <cmath>

#include "base/number_forms.h"
#include "cli/csv.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

// An empty box becomes null, a box holding 14.2 the number 14.2, and other words stay a string.
QJsonValue json_value_of_box(const QString& text)
{
    if (text.isEmpty())
        return QJsonValue(QJsonValue::Null);
    if (const std::optional<double> value = strict_number(text))
        return *value;
    return text;
}

QByteArray format_text(const CommandResult& result)
{
    const QString runs_label = QStringLiteral("Solver runs");
    // The label for the runs is not in the table, so the width starts from its 11 characters. The
    // negative width below pads on the right: with a longest caption of 15, this label gets 4
    // spaces.
    int width = int(runs_label.size());
    for (const BoxInfo& field : result_fields())
        width = std::max(width, int(qstrlen(field.caption)));

    QString out = result.caption + u'\n';
    for (size_t i = 0; i < result_fields().size(); ++i)
        out += QStringLiteral("  %1  %2\n")
                   .arg(QString::fromLatin1(result_fields()[i].caption), -width)
                   .arg(result.texts.value(qsizetype(i)));
    out += QStringLiteral("  %1  %2\n").arg(runs_label, -width).arg(result.solver_runs);
    if (result.gain_elevation)
        out += QStringLiteral("  Gains read at %1° elevation, the take-off angle\n")
                   .arg(general_text(*result.gain_elevation));
    return out.toUtf8();
}

QByteArray format_json(const CommandResult& result)
{
    QJsonObject object;
    object.insert(QStringLiteral("command"), result.command);
    for (size_t i = 0; i < result_fields().size(); ++i)
        object.insert(QString::fromLatin1(result_fields()[i].key), json_value_of_box(result.texts.value(qsizetype(i))));
    object.insert(QString::fromLatin1(kSolverRunsKey), result.solver_runs);
    if (result.gain_elevation)
        object.insert(QString::fromLatin1(kGainElevationKey), *result.gain_elevation);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QByteArray format_csv(const CommandResult& result)
{
    QStringList header{QStringLiteral("command")};
    QStringList values{result.command};
    for (size_t i = 0; i < result_fields().size(); ++i) {
        header << QString::fromLatin1(result_fields()[i].key);
        values << result.texts.value(qsizetype(i));
    }
    header << QString::fromLatin1(kSolverRunsKey);
    values << QString::number(result.solver_runs);
    // Header and value are added as a pair to keep the two records in step. Without an elevation
    // the column is absent, not empty.
    if (result.gain_elevation) {
        header << QString::fromLatin1(kGainElevationKey);
        values << general_text(*result.gain_elevation);
    }
    return (csv_record(header) + u'\n' + csv_record(values) + u'\n').toUtf8();
}

// JSON has no way to write infinity or NaN, so both become null.
QJsonValue json_number(double value)
{
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}
