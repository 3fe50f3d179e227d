#pragma once

#include "analysis/build_sheet_text.h"

#include "base/failure.h"

#include <QString>
#include <optional>

class QPrinter;

// Prints the sheet on the printer, laid out as its PDF; nothing when it
// printed, else the failure saying on which printer.
std::optional<Failure> print_sheet(const QString& title, const QList<SheetSection>& sections, QPrinter& printer);
