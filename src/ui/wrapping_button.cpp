/*
 * Draws the button in two steps: the style paints it with the caption taken out, then the caption
 * is drawn wrapped inside the style's contents area. caption_rect and caption_font work out area
 * and font afresh at each call, so nothing has to be updated when the size or the text changes.
 */
#include "ui/wrapping_button.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

bool caption_fits(const QFont& font, const QRect& area, const QString& caption)
{
    const QRect needed = QFontMetrics(font).boundingRect(area, WrappingButton::kCaptionFlags, caption);
    return needed.width() <= area.width() && needed.height() <= area.height();
}

} // namespace

WrappingButton::WrappingButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

QRect WrappingButton::caption_rect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

QFont WrappingButton::caption_font() const
{
    const QRect area = caption_rect();
    QFont font = this->font();
    // Goes down by half a point until the caption fits or the size is no longer above 5 points; at
    // 5.0 it is used even if it does not fit. A font set in pixels reports -1 here and keeps its
    // size.
    while (!caption_fits(font, area, text()) && font.pointSizeF() > 5.0)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}

void WrappingButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear(); // the bevel and focus frame come from the style, the caption from here
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setFont(caption_font());
    style()->drawItemText(&painter, caption_rect(), kCaptionFlags, palette(), isEnabled(), caption,
                          QPalette::ButtonText);
}
