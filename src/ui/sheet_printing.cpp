/*
 * Lays the sheet out in a temporary text document, prints it and turns a printer error into a
 * sentence.
 */
#include "ui/sheet_printing.h"

#include "print/sheet_document.h"

#include <QPrinter>
#include <QTextDocument>

std::optional<Failure> print_sheet(const QString& title, const QList<SheetSection>& sections, QPrinter& printer)
{
    QTextDocument document;
    fill_sheet_document(document, title, sections);
    document.print(&printer);
    // QTextDocument::print returns nothing, so the printer's state tells how it went.
    if (printer.printerState() != QPrinter::Error)
        return std::nullopt;
    return Failure{QStringLiteral("The build sheet could not be printed on %1.")
                       .arg(printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName())};
}
