#pragma once

#include <QPushButton>

// A push button whose caption wraps onto several lines when one line does not
// fit (the narrow "FB Ref All" buttons), and is set a little smaller only when
// even the wrapped caption would be cut off.
class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    explicit WrappingButton(const QString& caption, QWidget* parent = nullptr);

    // Where the caption is drawn, and the font it is drawn in.
    QRect caption_rect() const;
    QFont caption_font() const;

    static constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

protected:
    void paintEvent(QPaintEvent* event) override;
};
