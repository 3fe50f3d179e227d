#pragma once

#include <QString>
#include <QStringList>

// One CSV record: fields holding a comma, a quote or a line end are quoted,
// with quotes doubled.
QString csv_record(const QStringList& fields);

// The fields of one CSV record as csv_record writes it.
QStringList csv_fields(const QString& record);
