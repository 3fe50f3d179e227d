#pragma once

#include "model/boxes.h"

#include <QHash>

class QLineEdit;
class QWidget;

// The eleven boxes as the window's text boxes, found by objectName under the
// form. Every change of a box's text, typed or set by a command, is reported
// through on_changed.
class WidgetBoxes : public Boxes {
public:
    explicit WidgetBoxes(QWidget& form);
    QString text(Box box) const override;
    void set_text(Box box, const QString& text) override;

private:
    QHash<int, QLineEdit*> edits_;
};
