/*
 * Writes the sheet's sections one after another into a table whose two columns the caller has
 * already set up.
 */
#include "ui/sheet_table.h"

#include <QTableWidget>

void fill_sheet_table(QTableWidget* table, const QList<SheetSection>& sections)
{
    // One heading row a section plus its lines: sections of 3 and 2 lines need 4 + 3 = 7 rows.
    int rows = 0;
    for (const SheetSection& section : sections)
        rows += 1 + int(section.rows.size());
    table->setRowCount(rows);
    int row = 0;
    for (const SheetSection& section : sections) {
        auto* heading = new QTableWidgetItem(section.title);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        heading->setBackground(table->palette().alternateBase());
        auto* beside = new QTableWidgetItem;
        beside->setBackground(table->palette().alternateBase());
        table->setItem(row, 0, heading);
        // The row advances only with the second cell, so both cells land side by side.
        table->setItem(row++, 1, beside);
        for (const SheetRow& line : section.rows) {
            table->setItem(row, 0, new QTableWidgetItem(line.label));
            table->setItem(row++, 1, new QTableWidgetItem(line.value));
        }
    }
    table->resizeRowsToContents();
}
