/*
 * Makes the labels for result sentences and sets their text, tying each label's visibility to
 * whether it has any words.
 */
#include "ui/result_lines.h"

#include <QLabel>

QLabel* result_line(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void show_line(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
}
