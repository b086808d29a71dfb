#pragma once

#include <functional>
#include <mutex>
#include <string>

// Lets another thread have one piece of work done by the main thread, and wait for it.
class HandOff {
public:
    static constexpr int INTERVAL = 5, MAXTIME = 500;

    struct Rules {
        // How long a poster waits for the request before its own, and for its own.
        int busyPolls = 0;
        int polls = MAXTIME;
        // Otherwise a request that timed out stays posted.
        bool withdrawLate = false;
    };

    struct Result {
        enum Kind { Served, Busy, TimedOut } kind;
        // When busy, the name of the request that was in the way.
        std::string pending{};
        int waitedMs = 0;
    };

    explicit HandOff(Rules rules) : rules_(rules) {}

    // `work` may run after a time-out, so it must own what it touches.
    Result post(const std::string& name, const std::function<void()>& work);
    // Main thread. A failure of the work is logged, and the request counts as served.
    void serve();

private:
    bool isIdle();

    const Rules rules_;
    std::mutex mutex_;
    std::string name_;
    std::function<void()> work_;
};
