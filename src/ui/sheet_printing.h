#pragma once

#include "analysis/build_sheet_text.h"

#include <QString>
#include <optional>

class QPrinter;

// Prints the sheet on the printer, laid out as its PDF; on failure the
// sentence saying why.
std::optional<QString> print_sheet(const QString& title, const QList<SheetSection>& sections, QPrinter& printer);
