/*
 * A fixed tool bar holding one plain-text label, whose visibility follows its words. It starts
 * hidden and show_words is what brings it up.
 */
#include "ui/shown_band_bar.h"

#include <QLabel>

ShownBandBar::ShownBandBar(QWidget* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("toolBarShownBand"));
    setWindowTitle(QStringLiteral("Shown band"));
    setMovable(false);
    setFloatable(false);
    // Disables the bar's entry in the main window's tool bar menu, so the user cannot make its
    // visibility disagree with its words.
    toggleViewAction()->setEnabled(false); // shown by what the boxes show, not by the user
    words_ = new QLabel(this);
    words_->setObjectName(QStringLiteral("labelShownBand"));
    words_->setTextFormat(Qt::PlainText);
    words_->setAccessibleName(QStringLiteral("Shown band"));
    words_->setToolTip(QStringLiteral("The antenna has more bands or loops than the boxes hold: they show these two "
                                      "loops, Save and the build sheet take the whole antenna"));
    addWidget(words_);
    setVisible(false);
}

void ShownBandBar::show_words(const QString& words)
{
    words_->setText(words);
    setVisible(!words.isEmpty());
}
