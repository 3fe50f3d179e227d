#pragma once

#include <QObject>

// While it exists, every mouse, key, wheel, touch, shortcut and context-menu
// event of the application is swallowed: input made meanwhile is lost, not
// kept for later. Paint, timer and process events go on.
class InputBlocker : public QObject {
    Q_OBJECT
public:
    InputBlocker();
    ~InputBlocker() override;

    static bool is_user_input(const QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
