#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// The one input a block lets through: Escape in a window, and the mouse on
// that window's Cancel button, which both stop what the block waits for.
struct CancelInput {
    QPointer<QWidget> window;
    QPointer<QWidget> button;
    std::function<void()> cancel; // run on Escape; the button runs its own
};

// While it exists, every mouse, key, wheel, touch, shortcut and context-menu
// event of the application is swallowed: input made meanwhile is lost, not
// kept for later. Paint, timer and process events go on. A modal dialog that
// the running command itself opens (a file dialog) takes its input as usual,
// with its popups (a completer's suggestion list too, which has no parent
// widget); so does the cancel input, when given; everything else stays deaf
// until the command ends.
class InputBlocker : public QObject {
    Q_OBJECT
public:
    explicit InputBlocker(const CancelInput& cancel = {});
    ~InputBlocker() override;

    static bool is_user_input(const QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QWidget* dialog_opened_since() const;
    bool belongs_to_dialog_opened_since(const QObject* receiver) const;
    void note_popup_shown(QObject* watched);
    // Whether the event is the cancel input (and cancels, for Escape).
    bool takes_cancel(QObject* watched, QEvent* event) const;

    CancelInput cancel_;
    QPointer<QWidget> modal_before_;         // a modal widget already open when the block began
    QList<QPointer<QWidget>> dialog_popups_; // parentless popups shown while such a dialog was on top
};
