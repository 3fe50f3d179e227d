#include "ui/tool_window_keys.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Escape as a dialog takes it: the key press that the focused control left
// to its window. A shortcut would not do: an open combo box list closes on
// Escape without taking the key, and the shortcut would close the window too.
class EscapeCloses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
            return false;
        static_cast<QWidget*>(watched)->close();
        return true;
    }
};

} // namespace

void add_close_keys(QWidget& window)
{
    window.installEventFilter(new EscapeCloses(&window));
    auto* close = new QAction(&window);
    close->setObjectName(QStringLiteral("actionCloseWindow"));
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
    if (!keys.contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
        keys << QKeySequence(Qt::CTRL | Qt::Key_W); // whatever the desktop's key scheme
    close->setShortcuts(keys);
    close->setShortcutContext(Qt::WindowShortcut);
    window.addAction(close);
    QObject::connect(close, &QAction::triggered, &window, &QWidget::close);
}
