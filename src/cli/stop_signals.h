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

    // The signal that arrived, 0 while none has.
    int received() const { return received_; }

signals:
    void stopRequested();

private:
    QSocketNotifier* notifier_ = nullptr;
    int received_ = 0;
};
