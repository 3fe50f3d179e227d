#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// While it exists, every mouse, key, wheel, touch, shortcut and context-menu
// event of the application is swallowed: input made meanwhile is lost, not
// kept for later. Paint, timer and process events go on. A modal dialog that
// the running command itself opens (a file dialog) takes its input as usual,
// with its popups (a completer's suggestion list too, which has no parent
// widget); everything else stays deaf until the command ends.
class InputBlocker : public QObject {
    Q_OBJECT
public:
    InputBlocker();
    ~InputBlocker() override;

    static bool is_user_input(const QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QWidget* dialog_opened_since() const;
    bool belongs_to_dialog_opened_since(const QObject* receiver) const;
    void note_popup_shown(QObject* watched);

    QPointer<QWidget> modal_before_;         // a modal widget already open when the block began
    QList<QPointer<QWidget>> dialog_popups_; // parentless popups shown while such a dialog was on top
};
