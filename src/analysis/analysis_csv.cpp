/*
 * Writes the sweep and the two pattern cuts as CSV text. Headings and values walk the same field
 * list in the same order, so a column added to that list appears in both.
 */
#include "analysis/analysis_csv.h"

#include "analysis/analysis_fields.h"

namespace {

// QByteArray::number ignores the locale, so a decimal comma can never split a cell.
QByteArray number(double value)
{
    return QByteArray::number(value, 'g', 12);
}

// Cells are not quoted, so none may hold a comma or a line break.
QByteArray line(const QByteArrayList& cells)
{
    return cells.join(',') + '\n';
}

// The fields' headings after the leading cells.
template <typename Row>
QByteArray heading_line(const std::vector<ResultColumn<Row>>& fields, QByteArrayList cells = {})
{
    for (const ResultColumn<Row>& field : fields)
        cells << field.heading();
    return line(cells);
}

// The row's value of each field after the leading cells.
template <typename Row>
QByteArray value_line(const std::vector<ResultColumn<Row>>& fields, const Row& row, QByteArrayList cells = {})
{
    for (const ResultColumn<Row>& field : fields)
        cells << number(field.value(row));
    return line(cells);
}

} // namespace

QByteArray sweep_csv(const AnalysisResult& result)
{
    QByteArray csv = heading_line(sweep_fields());
    for (const SweepPoint& p : result.sweep)
        csv += value_line(sweep_fields(), p);
    return csv;
}

QByteArray pattern_csv(const AnalysisResult& result)
{
    QByteArray csv = heading_line(pattern_fields(), {"plane"});
    // Both cuts share one table, and the leading cell, under the extra "plane" heading, tells
    // their rows apart.
    const struct {
        const char* plane;
        const PatternCutResult& cut;
    } cuts[] = {{"azimuth", result.azimuth}, {"vertical", result.vertical}};
    for (const auto& c : cuts)
        for (const PatternRow& r : c.cut.rows)
            csv += value_line(pattern_fields(), r, {c.plane});
    return csv;
}
