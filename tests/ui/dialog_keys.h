#pragma once

// Working the program's dialogs as a person does: keys one at a time
// through the window system, to whatever window has the keyboard (a popup
// included), while the command that opened the dialog waits in the dialog's
// own event loop.
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>

// Runs `act` once `ready` holds, checked every 10 ms from whichever event
// loop is running (a dialog's or a popup's own loop too). Forgotten when the
// owner goes, so a step that never came cannot fire in a later test.
inline void when(QObject* owner, const std::function<bool()>& ready, const std::function<void()>& act)
{
    auto* poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, ready, act] {
        if (!ready())
            return;
        poll->stop();
        poll->deleteLater();
        act();
    });
    poll->start(10);
}

// The window that takes the keyboard's keys: the active modal dialog's (the
// window system gives a popup of it the keys in turn).
inline QWindow* keyboard_window()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal->windowHandle() : QGuiApplication::focusWindow();
}

// Presses Tab until the widget has the keyboard focus, as a person moves
// through a dialog without a mouse; false when it never gets it.
inline bool tab_to(QWindow* window, QWidget* widget)
{
    if (!QTest::qWaitFor([widget] { return widget->isActiveWindow(); }))
        return false;
    for (int i = 0; i < 30 && !widget->hasFocus(); ++i)
        QTest::keyClick(window, Qt::Key_Tab);
    return widget->hasFocus();
}

// Types the text one key at a time into the window, as a keyboard does.
inline void type_keys(QWindow* window, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// A dialog or popup that takes no input would keep its event loop, and the
// test, waiting for ever: after a while this closes whatever is still open
// and notes that it had to.
class DialogWatchdog : public QObject {
public:
    explicit DialogWatchdog(int ms = 8000)
    {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] {
            fired = true;
            close_everything();
        });
        timer_.start(ms);
    }
    ~DialogWatchdog() override { timer_.stop(); }

    bool fired = false;

private:
    void close_everything()
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
            // Further dialogs under the one closed.
            QTimer::singleShot(100, this, [this] { close_everything(); });
        }
    }

    QTimer timer_;
};
