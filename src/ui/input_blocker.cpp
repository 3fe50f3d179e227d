#include "ui/input_blocker.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// The widget an event is meant for: the receiver itself, the top-level
// widget of a receiving window, or the widget that owns a receiving action
// or shortcut.
const QWidget* widget_of(const QObject* receiver)
{
    if (const auto* window = qobject_cast<const QWindow*>(receiver)) {
        for (const QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == window)
                return top;
        return nullptr;
    }
    for (const QObject* o = receiver; o; o = o->parent())
        if (o->isWidgetType())
            return static_cast<const QWidget*>(o);
    return nullptr;
}

// True when the widget is the dialog or lies inside it, also across window
// borders: a combo box's list or a completer's popup is a window of its own
// whose parent is inside the dialog.
bool inside(const QWidget* widget, const QWidget* dialog)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w == dialog)
            return true;
    return false;
}

} // namespace

InputBlocker::InputBlocker() : modal_before_(QApplication::activeModalWidget())
{
    QCoreApplication::instance()->installEventFilter(this);
}

InputBlocker::~InputBlocker()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool InputBlocker::is_user_input(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: return true;
    default: return false;
    }
}

bool InputBlocker::belongs_to_dialog_opened_since(const QObject* receiver) const
{
    // Qt keeps input from every window behind an open modal dialog; the
    // dialog on top is the one the command is waiting for.
    const QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || dialog == modal_before_)
        return false;
    return inside(widget_of(receiver), dialog);
}

bool InputBlocker::eventFilter(QObject* watched, QEvent* event)
{
    return is_user_input(event) && !belongs_to_dialog_opened_since(watched);
}
