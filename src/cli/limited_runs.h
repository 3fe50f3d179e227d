#pragma once

#include <QEventLoop>

#include <cstddef>
#include <functional>

// Runs jobs 0 to count - 1, at most `at_once` at a time, in an event loop of
// its own: how the command line runs several bands side by side. start(i)
// starts job i and says whether it is running; one that could not start has
// ended already. A running job calls ended() once, when it has ended. After
// every ended job, `progress` gets how many have ended. SIGINT, SIGTERM or
// SIGHUP start no more and call `stop` to end the running ones.
class LimitedRuns {
public:
    LimitedRuns(std::size_t count, int at_once, std::function<void(int)> progress = {});

    // Returns when every job started has ended: the signal that stopped the
    // run, or 0 when none did.
    int run(const std::function<bool(std::size_t)>& start, const std::function<void()>& stop);

    void ended();

private:
    void start_more();

    std::size_t count_;
    int at_once_;
    std::function<void(int)> progress_;
    std::function<bool(std::size_t)> start_;
    QEventLoop loop_;
    std::size_t next_ = 0;
    int running_ = 0;
    int ended_ = 0;
};
