/*
 * Formats the rows of a bands run as aligned text, JSON or CSV. All three forms draw on one list
 * of columns, whose keys pick the box texts out of a row's result. Whether a row has a result
 * decides its form: with one it shows the values, without one it shows the sentence of its
 * failure.
 */
#include "cli/band_table.h"

#include "cli/csv.h"
#include "cli/text_columns.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// The key finds the box and names the column in JSON and CSV; the title heads it in the text
// table.
struct Column {
    const char* key;
    const char* title;
};

// A key that matches no result field gives empty cells rather than an error, so the keys must
// follow result_fields().
constexpr Column kColumns[] = {
    {"driven", "DE half side"},   {"second", "REF half side"}, {"spacing", "Spacing"},
    {"resistance", "Resistance"}, {"reactance", "Reactance"},  {"forward_gain", "Forward Gain"},
    {"front_to_back", "F/B"},
};

// The box text of a key in a lone run's result.
QString text_of(const CommandResult& result, const char* key)
{
    const std::vector<BoxInfo>& fields = result_fields();
    // The texts of a result stand in the order of result_fields(), so the index of the key is the
    // index of its text. A list that is too short gives an empty text.
    for (size_t i = 0; i < fields.size(); ++i)
        if (qstrcmp(fields[i].key, key) == 0)
            return result.texts.value(qsizetype(i));
    return {};
}

// The row must have a result, which is dereferenced unchecked. Gives nine cells: the frequency,
// seven boxes and the solver runs.
QStringList band_cells(const BandRow& row)
{
    QStringList cells{row.frequency};
    for (const Column& column : kColumns)
        cells << text_of(*row.result, column.key);
    cells << QString::number(row.result->solver_runs);
    return cells;
}

// The table's columns after the frequency, as keys of the lone run's boxes.
QStringList band_column_keys()
{
    QStringList keys;
    for (const Column& column : kColumns)
        keys << QString::fromLatin1(column.key);
    return keys;
}

} // namespace

QByteArray format_bands_text(const QString& caption, const std::vector<BandRow>& rows)
{
    QStringList header{QStringLiteral("MHz")};
    for (const Column& column : kColumns)
        header << QString::fromLatin1(column.title);
    header << QStringLiteral("Solver runs");

    // A failed band has two cells instead of nine, its sentence standing in the second column.
    QList<QStringList> table{header};
    for (const BandRow& row : rows)
        table << (row.result ? band_cells(row)
                             : QStringList{row.frequency, QStringLiteral("failed: ") + sentence_of(row.failure)});
    return (caption + QStringLiteral(", each band from its Pre-calc model\n") + aligned_columns(table)).toUtf8();
}

QByteArray format_bands_json(const QString& command, const std::vector<BandRow>& rows)
{
    QJsonArray bands;
    for (const BandRow& row : rows) {
        QJsonObject band;
        band.insert(QStringLiteral("frequency"), json_value_of_box(row.frequency));
        if (row.result) {
            // QJsonObject sorts its keys, so the order of kColumns does not show in the JSON.
            for (const Column& column : kColumns)
                band.insert(QString::fromLatin1(column.key), json_value_of_box(text_of(*row.result, column.key)));
            band.insert(QString::fromLatin1(kSolverRunsKey), row.result->solver_runs);
        } else {
            band.insert(QStringLiteral("error"), sentence_of(row.failure));
        }
        bands.append(band);
    }
    QJsonObject object;
    object.insert(QStringLiteral("command"), command);
    object.insert(QStringLiteral("bands"), bands);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QByteArray format_bands_csv(const std::vector<BandRow>& rows)
{
    QStringList header{QStringLiteral("frequency")};
    header << band_column_keys() << QString::fromLatin1(kSolverRunsKey) << QStringLiteral("error");
    QString out = csv_record(header) + u'\n';
    for (const BandRow& row : rows) {
        QStringList cells;
        if (row.result) {
            cells = band_cells(row);
            cells << QString();
        } else {
            cells << row.frequency;
            // Pads the columns between the frequency and the error: with a header of ten fields, i
            // runs from 1 to 8 and the record has ten cells like the others.
            for (qsizetype i = 1; i < header.size() - 1; ++i)
                cells << QString();
            cells << sentence_of(row.failure);
        }
        out += csv_record(cells) + u'\n';
    }
    return out.toUtf8();
}
