#pragma once

#include "analysis/build_sheet_text.h"

class QTableWidget;

// The sheet's sections in a two-column table: each section's title as a
// bold heading row on the alternate colour, then its rows.
void fill_sheet_table(QTableWidget* table, const QList<SheetSection>& sections);
