/*
 * Builds the About window with a fixed size, placing its parts by hand in twips converted at the
 * logical dpi. The constructor works from top to bottom, then sizes the window around the button,
 * centres it and fills in the label. A click on the label reaches close() through the event
 * filter, one on the button through its signal.
 */
#include "ui/about_window.h"

#include "base/version.h"
#include "ui/fitted_text.h"
#include "ui/screen_placement.h"
#include "ui/tool_window_keys.h"
#include "ui/twips.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

QString about_text()
{
    const QString lines[] = {
        QStringLiteral("Halvane"),
        QStringLiteral("Version %1 Beta").arg(program_version()),
        QStringLiteral("NEC2++ Halvane Tool"),
        QString(15, QLatin1Char(' ')),
        QStringLiteral("Source Code By"),
        QStringLiteral("Halvane developers"),
        QStringLiteral("Halvane Project"),
    };
    QString text = QStringLiteral("\n");
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

AboutWindow::AboutWindow(QWidget* parent, const QString& solver_line) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("About"));
    // The window frees itself on closing, so it must be created with new, and a pointer kept to it
    // dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About Halvane"));
    const int dpi = logicalDpiY();
    add_close_keys(*this);

    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setGeometry(twips_rect(120, 120, 3975, 1695, dpi));
    label_->setAlignment(Qt::AlignCenter);
    label_->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(true);
    label_->setFont(font);
    // A QLabel has no clicked signal, so its mouse events are watched in eventFilter.
    label_->installEventFilter(this);

    // The strip below the label holds the solver line in a smaller font.
    solver_label_ = new QLabel(this);
    solver_label_->setObjectName(QStringLiteral("SolverLine"));
    // Starts where the label ends (120 + 1695 = 1815) and is 210 twips high.
    solver_label_->setGeometry(twips_rect(120, 1815, 3975, 2025 - 1815, dpi));
    solver_label_->setAlignment(Qt::AlignCenter);
    solver_label_->setTextFormat(Qt::PlainText);
    QFont small = font;
    small.setBold(false);
    small.setPointSizeF(7);
    solver_label_->setFont(small);
    solver_label_->setText(fitted_text(solver_label_->fontMetrics(), solver_line, solver_label_->width()));
    // The tooltip holds the whole line, as the label's text is fitted to its width.
    solver_label_->setToolTip(solver_line);

    // For the keyboard: Return or Space on it closes the window, as Escape does.
    close_ = new QPushButton(QStringLiteral("Close"), this);
    close_->setObjectName(QStringLiteral("buttonClose"));
    // The label and the solver line keep the top 4260 x 2025 twips; the button sits under them.
    const QSize top = twips_size(4260, 2025, dpi);
    const QSize button = close_->sizeHint();
    const int margin = twips_to_pixels(120, dpi);
    close_->setGeometry(top.width() - margin - button.width(), top.height(), button.width(), button.height());
    // The height adds the button and one margin to the 2025 twips above.
    setFixedSize(top.width(), top.height() + button.height() + margin);
    close_->setAutoDefault(true);
    close_->setFocus();
    connect(close_, &QPushButton::clicked, this, &QWidget::close);

    // Centring needs the final size, so it follows setFixedSize.
    centre_on_screen(*this);
    label_->setText(about_text());
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true ends the event here; everything else goes on to QWidget.
    if (watched == label_ && event->type() == QEvent::MouseButtonRelease) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
