/*
 * Answers assistive technology about a QComboBox by asking the widget on each call, with no state
 * of its own. child, childCount and indexOfChild must agree on one numbering: 0 is the list's
 * view, 1 the line edit of an editable combo box. focusChild relies on that numbering, and
 * doAction opens or closes the list that state reports as expanded.
 */
#include "ui/accessible_combo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

AccessibleCombo::AccessibleCombo(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

QComboBox* AccessibleCombo::combo() const
{
    // The cast holds because the constructor accepts nothing but a QComboBox.
    return static_cast<QComboBox*>(widget());
}

QString AccessibleCombo::text(QAccessible::Text t) const
{
    const QString value = combo()->currentText(); // an editable one's typed text too
    switch (t) {
    case QAccessible::Value: return value;
    case QAccessible::Name: {
        const QString name = QAccessibleWidget::text(t); // accessible name, else the label's text
        return name.isEmpty() ? value : name;
    }
    case QAccessible::Accelerator: return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
    default: return QAccessibleWidget::text(t);
    }
}

QAccessible::State AccessibleCombo::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = combo()->view()->isVisible();
    s.editable = combo()->isEditable();
    return s;
}

// The children are the list that drops down and, when editable, the text.
int AccessibleCombo::childCount() const
{
    return combo()->isEditable() ? 2 : 1;
}

QAccessibleInterface* AccessibleCombo::child(int index) const
{
    if (index == 0)
        return QAccessible::queryAccessibleInterface(combo()->view());
    // A combo box that is not editable has no line edit, so index 1 is then out of range.
    if (index == 1 && combo()->isEditable())
        return QAccessible::queryAccessibleInterface(combo()->lineEdit());
    return nullptr;
}

int AccessibleCombo::indexOfChild(const QAccessibleInterface* child) const
{
    if (child->object() == combo()->view())
        return 0;
    if (combo()->isEditable() && child->object() == combo()->lineEdit())
        return 1;
    return -1;
}

QAccessibleInterface* AccessibleCombo::focusChild() const
{
    // An editable combo box keeps the focus for its text, which takes the keys.
    return combo()->isEditable() ? child(1) : nullptr;
}

QStringList AccessibleCombo::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

void AccessibleCombo::doAction(const QString& action)
{
    // Show-menu and press do the same thing, toggling the list; other actions, such as setting the
    // focus, are left to the base class.
    if (action != showMenuAction() && action != pressAction())
        QAccessibleWidget::doAction(action);
    else if (combo()->view()->isVisible())
        combo()->hidePopup();
    else
        combo()->showPopup();
}
