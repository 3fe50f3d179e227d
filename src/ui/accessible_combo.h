#pragma once

#include <QAccessibleWidget>

class QComboBox;

// A combo box as assistive technology reads it: named by its label (its
// accessible name, or the label whose buddy it is) and valued by its current
// text. Qt's own interface names a combo box on Linux by its current text,
// so that "Z0 (Ω)" would be read as "50"; without a label this one does too.
class AccessibleCombo : public QAccessibleWidget {
public:
    explicit AccessibleCombo(QComboBox* combo);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

private:
    QComboBox* combo() const;
};
