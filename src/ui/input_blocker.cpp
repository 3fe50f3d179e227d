#include "ui/input_blocker.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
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

InputBlocker::InputBlocker(const CancelInput& cancel)
    : cancel_(cancel),
      modal_before_(QApplication::activeModalWidget())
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

const QWidget* InputBlocker::dialog_opened_since() const
{
    // Qt keeps input from every window behind an open modal dialog; the
    // dialog on top is the one the command is waiting for.
    const QWidget* dialog = QApplication::activeModalWidget();
    return dialog == modal_before_ ? nullptr : dialog;
}

bool InputBlocker::belongs_to_dialog_opened_since(const QObject* receiver) const
{
    const QWidget* dialog = dialog_opened_since();
    const QWidget* widget = widget_of(receiver);
    if (!dialog || !widget)
        return false;
    return inside(widget, dialog) || dialog_popups_.contains(widget->window());
}

void InputBlocker::note_popup_shown(QObject* watched)
{
    // A completer's suggestion list is a popup window without a parent: only
    // its showing up while the dialog is on top tells that it is the dialog's.
    // Nothing else can open a popup meanwhile, since everything else is deaf.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow() || widget->windowType() != Qt::Popup || !dialog_opened_since())
        return;
    dialog_popups_.removeAll(nullptr);
    if (!dialog_popups_.contains(widget))
        dialog_popups_.append(widget);
}

bool InputBlocker::takes_cancel(QObject* watched, QEvent* event) const
{
    if (!cancel_.window || dialog_opened_since())
        return false;
    const QWidget* widget = widget_of(watched);
    if (!widget || widget->window() != cancel_.window)
        return false;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (cancel_.cancel)
            cancel_.cancel();
        return true;
    }
    if (!cancel_.button || !cancel_.button->isVisible() || !event->isSinglePointEvent())
        return false;
    // The window hands a press on to the widget under it: both must pass.
    if (qobject_cast<const QWindow*>(watched)) {
        const auto* pointer = static_cast<const QSinglePointEvent*>(event);
        widget = cancel_.window->childAt(cancel_.window->mapFromGlobal(pointer->globalPosition().toPoint()));
    }
    return inside(widget, cancel_.button);
}

bool InputBlocker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show)
        note_popup_shown(watched);
    if (!is_user_input(event) || belongs_to_dialog_opened_since(watched))
        return false;
    if (takes_cancel(watched, event))
        return event->type() == QEvent::KeyPress; // Escape is used up here; the click goes on to the button
    return true;
}
