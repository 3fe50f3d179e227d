/*
 * Keeps up to at_once_ jobs going: run() starts the first ones, each ended() calls start_more() to
 * fill the free place, and the last one quits the loop.
 */
#include "cli/limited_runs.h"

#include "cli/stop_signals.h"

#include <utility>

LimitedRuns::LimitedRuns(std::size_t count, int at_once, std::function<void(int)> progress)
    : count_(count),
      at_once_(at_once),
      progress_(std::move(progress))
{
}

int LimitedRuns::run(const std::function<bool(std::size_t)>& start, const std::function<void()>& stop)
{
    start_ = start;
    StopSignals stop_signals;
    QObject::connect(&stop_signals, &StopSignals::stopRequested, &loop_, [this, stop] {
        next_ = count_; // start no more
        stop();
    });
    start_more();
    // quit() does nothing to a loop that has not started, so with no job running exec() would
    // never return.
    if (running_ > 0)
        loop_.exec();
    return stop_signals.received();
}

void LimitedRuns::ended()
{
    --running_;
    ++ended_;
    if (progress_)
        progress_(ended_);
    start_more();
}

void LimitedRuns::start_more()
{
    while (running_ < at_once_ && next_ < count_) {
        ++running_;
        if (!start_(next_++))
            ended();
    }
    if (running_ == 0 && next_ == count_)
        loop_.quit();
}
