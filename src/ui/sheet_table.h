#pragma once

#include "analysis/build_sheet_text.h"

class QTableWidget;

// The sheet's sections in a two-column table: each section's title as a
// bold heading row on the alternate colour, then its rows.
void fill_sheet_table(QTableWidget* table, const QList<SheetSection>& sections);

// Keeps the table's label column at most 40 % of its width (long labels wrap)
// and every row as high as its wrapped texts need, whenever the table is
// resized: at a laptop's width the values of a nested antenna's loops run to
// three lines.
void keep_sheet_table_fitted(QTableWidget* table);
