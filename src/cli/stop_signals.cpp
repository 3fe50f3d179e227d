/*
 * Carries stop signals from the signal handler into the Qt event loop through a socket pair. The
 * handler writes the signal's number as one byte; a notifier on the other end wakes the loop,
 * which stores the number and emits stopRequested. The descriptors and the previous handlers are
 * shared by the whole process, so only one StopSignals may exist at a time.
 */
#include "cli/stop_signals.h"

#include "nec/solver_process.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Written by the handler, read by the event loop: the only thing a signal
// handler may safely do is write to a descriptor.
int pipe_ends[2] = {-1, -1};
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
// Entry i belongs to kStopSignals[i]; the constructor fills it and the destructor puts it back.
struct sigaction previous[std::size(kStopSignals)];

void on_stop_signal(int signal_number)
{
    const unsigned char byte = static_cast<unsigned char>(signal_number);
    // The result is dropped because a handler has no means of reporting a failed write.
    [[maybe_unused]] const ssize_t written = ::write(pipe_ends[1], &byte, 1);
}

} // namespace

StopSignals::StopSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipe_ends) != 0)
        return; // without it the default actions stay: stopping still works, less tidily
    notifier_ = new QSocketNotifier(pipe_ends[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        take_pending();
        emit stopRequested();
    });
    // Handlers go in last, when the socket pair and its notifier are ready for the first byte.
    struct sigaction action = {};
    action.sa_handler = on_stop_signal;
    sigemptyset(&action.sa_mask);
    // System calls that a signal interrupts are resumed where the system allows it, instead of
    // failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kStopSignals); ++i)
        ::sigaction(kStopSignals[i], &action, &previous[i]);
}

void StopSignals::take_pending()
{
    unsigned char byte = 0;
    // The socket does not block, so the read fails once it is empty and the loop ends. The first
    // signal is kept and later ones are only drained: SIGINT followed by SIGTERM leaves 2.
    while (pipe_ends[0] >= 0 && ::read(pipe_ends[0], &byte, 1) == 1)
        if (received_ == 0)
            received_ = byte;
}

int StopSignals::received()
{
    take_pending();
    return received_;
}

StopSignals::~StopSignals()
{
    // No notifier means that the constructor gave up before it changed any handler, so there is
    // nothing to undo.
    if (!notifier_)
        return;
    // Handlers are restored before the descriptors close; otherwise a late signal would write to a
    // closed descriptor, or to one reused for something else.
    for (size_t i = 0; i < std::size(kStopSignals); ++i)
        ::sigaction(kStopSignals[i], &previous[i], nullptr);
    delete notifier_;
    ::close(pipe_ends[0]);
    ::close(pipe_ends[1]);
    pipe_ends[0] = pipe_ends[1] = -1;
}

void quit_on_stop_signals(QObject* owner)
{
    auto* stop = new StopSignals;
    stop->setParent(owner);
    // Solvers are cancelled before the loops are told to leave. SIGINT, number 2, gives status
    // 130.
    QObject::connect(stop, &StopSignals::stopRequested, stop, [stop] {
        SolverProcess::cancel_all();
        QCoreApplication::exit(128 + stop->received());
    });
}
