#pragma once

#include <QFontMetrics>
#include <QString>

// The text whole when its advance fits the width, else elided in the middle.
// elidedText alone measures in fractions and may cut a line that fits to the
// pixel, so a label would show "…" where the whole text has room.
QString fitted_text(const QFontMetrics& metrics, const QString& text, int width);
