/*
 * Passes one job at a time through work_, guarded by mutex_; post waits until serve has emptied
 * it.
 */
#include "core/HandOff.h"

#include "platform/Clock.h"
#include "platform/Log.h"

HandOff::Result HandOff::post(const std::string& name, const std::function<void()>& work) {
    for (int poll = 0; poll < rules_.busyPolls && !isIdle(); ++poll) Clock::sleep(INTERVAL);
    {
        const std::lock_guard lock(mutex_);
        // Tested again under the lock, since another poster may have taken the slot after the last
        // poll.
        if (work_) return {.kind = Result::Busy, .pending = name_};
        name_ = name;
        work_ = work;
    }
    for (int poll = 0; poll < rules_.polls; ++poll) {
        Clock::sleep(INTERVAL);
        if (isIdle()) return {.kind = Result::Served, .waitedMs = poll * INTERVAL};
    }
    if (rules_.withdrawLate) {
        const std::lock_guard lock(mutex_);
        work_ = nullptr;
    }
    return {.kind = Result::TimedOut};
}

void HandOff::serve() {
    const std::lock_guard lock(mutex_);
    if (!work_) return;
    // Runs with the mutex held, so the work must not post to this same object.
    guarded("request of another thread", work_);
    work_ = nullptr;
}

bool HandOff::isIdle() {
    const std::lock_guard lock(mutex_);
    return !work_;
}
