#pragma once

#include "analysis/build_sheet_text.h"
#include "base/failure.h"

#include <QString>
#include <optional>

class QTextDocument;

// The sheet laid out for paper: the title, then a two-column table with a
// heading row per section. Qt Gui only, so that the command line writes the
// same PDF as the window without a display.
void fill_sheet_document(QTextDocument& document, const QString& title, const QList<SheetSection>& sections);

// Writes the sheet as an A4 PDF. The file is replaced only once the whole
// PDF is written; on failure, why.
std::optional<Failure> save_sheet_pdf(const QString& title, const QList<SheetSection>& sections, const QString& path);
