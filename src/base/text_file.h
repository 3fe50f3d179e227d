#pragma once

#include <QString>
#include <QStringList>

// Lines joined with CR LF, each line ended, as Latin-1 bytes.
QByteArray crlf_lines(const QStringList& lines);
