#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGINT, SIGTERM and SIGHUP into a Qt signal while it exists, so that
// a run with child processes can end them and remove their folders instead
// of leaving them behind. The previous handlers come back when it goes.
class StopSignals : public QObject {
    Q_OBJECT
public:
    StopSignals();
    ~StopSignals() override;

    // The signal that arrived, 0 while none has. Also takes one that the
    // event loop has not seen yet (it may have ended first).
    int received();

signals:
    void stopRequested();

private:
    void take_pending();

    QSocketNotifier* notifier_ = nullptr;
    int received_ = 0;
};

// For a program with windows, while `owner` lives: a stop signal ends every
// solver's group (so none runs on without its time limit) and leaves every
// event loop, a command's and a dialog's included, so that the program
// returns from its main loop with the status a shell gives a process ended
// by that signal (128 + n). What the windows hold (an analysis's private
// folder, the scratch files' lock) is let go as they are destroyed.
void quit_on_stop_signals(QObject* owner);
