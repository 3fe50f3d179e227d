/*
 * Elides only when the whole-pixel advance exceeds the width; an equal advance fits.
 */
#include "ui/fitted_text.h"

QString fitted_text(const QFontMetrics& metrics, const QString& text, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    return metrics.elidedText(text, Qt::ElideMiddle, width);
}
