#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Rows laid out in columns two spaces apart, each cell padded to the widest
// of its column. A row's last cell is neither padded nor measured, so that a
// short row (a failed band's sentence) runs on without widening a column.
QString aligned_columns(const QList<QStringList>& rows);
