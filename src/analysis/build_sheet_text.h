#pragma once

#include "analysis/build_sheet.h"
#include "analysis/length_format.h"

#include <QList>
#include <QString>

// The sheet as the builder reads it: titled sections of labelled values, the
// same on screen, on the clipboard, in the PDF and on paper.
struct SheetRow {
    QString label;
    QString value;
};

struct SheetSection {
    QString title;
    QList<SheetRow> rows;
};

QString sheet_title(const SheetModel& model);

QList<SheetSection> sheet_sections(const SheetModel& model, const SheetOptions& options, const BuildSheet& sheet,
                                   LengthUnits units);

// The wire's section: its diameter, the nearest gauge and the velocity factor.
SheetSection wire_section(const BuildSheet& sheet, const SheetOptions& options);

// The title, then each section's title and its rows with the values lined up.
QString sheet_plain_text(const QString& title, const QList<SheetSection>& sections);

// Shown in place of the numbers when the inputs are unusable.
QString sheet_problem_text(const QStringList& problems);

QString loop_title(CutRole role);
QString sheet_impedance_text(std::complex<double> z);
QString sheet_swr_text(double swr);
