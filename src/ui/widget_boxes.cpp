#include "ui/widget_boxes.h"

#include <QLineEdit>
#include <QWidget>
#include <stdexcept>

WidgetBoxes::WidgetBoxes(QWidget& form)
{
    for (Box box : kAllBoxes) {
        QLineEdit* edit = form.findChild<QLineEdit*>(box_name(box));
        if (!edit)
            throw std::logic_error("the form has no text box " + box_name(box).toStdString());
        edits_.insert(int(box), edit);
        // textChanged fires for typing and for setText alike, which is what
        // keeps "Spacing WL" and the radius limit current either way.
        QObject::connect(edit, &QLineEdit::textChanged, edit, [this, box] {
            if (on_changed)
                on_changed(box);
        });
    }
}

QString WidgetBoxes::text(Box box) const
{
    return edits_.value(int(box))->text();
}

void WidgetBoxes::set_text(Box box, const QString& text)
{
    edits_.value(int(box))->setText(text);
}
