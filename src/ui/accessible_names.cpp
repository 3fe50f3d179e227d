#include "ui/accessible_names.h"

#include "ui/accessible_combo.h"
#include "ui/main_menu.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// A window of the program made of a plain QWidget, which Qt would announce
// as a pane without a role ("filler").
bool is_tool_window(const QString& key, QObject* object)
{
    const QMetaObject* type = object->metaObject();
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && widget->windowType() == Qt::Window && key == QLatin1String(type->className())
        && type->superClass() == &QWidget::staticMetaObject;
}

QAccessibleInterface* program_interfaces(const QString& key, QObject* object)
{
    if (key == QLatin1String("QComboBox"))
        if (auto* combo = qobject_cast<QComboBox*>(object))
            return new AccessibleCombo(combo);
    if (is_tool_window(key, object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void install_accessible_names()
{
    QAccessible::installFactory(program_interfaces); // once: Qt keeps a factory only once
}

void name_by_label(QLabel* label, QWidget* input)
{
    label->setBuddy(input);
    const QString name = without_mnemonic(label->text());
    input->setAccessibleName(name);
    if (auto* combo = qobject_cast<QComboBox*>(input); combo && combo->lineEdit())
        combo->lineEdit()->setAccessibleName(name);
}
