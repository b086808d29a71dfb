/*
 * Passes requests from other threads to the main thread through one shared HandOff: send posts and
 * waits for the outcome, and update serves what is pending. Without regular calls of update, a
 * request is not taken.
 */
#include "core/dormant/SMS.h"

#include "core/Cout.h"
#include "core/HandOff.h"
#include "platform/Clock.h"
#include "platform/Thread.h"

namespace {

HandOff handOff({.busyPolls = HandOff::MAXTIME, .withdrawLate = true});

}  // namespace

int SMS::send(const std::string& content, const std::string& /*to*/) {
    // The main thread must not post, as it would wait for itself.
    if (Thread::isMain()) return 0;
    const auto result = handOff.post(content, [] {});
    switch (result.kind) {
        case HandOff::Result::Served:
            Log::plain("Send SMS " + content + " done in " + std::to_string(result.waitedMs) + "ms");
            return 0;
        case HandOff::Result::Busy:
            Cout::LogError("CANNOT SEND SMS " + content + " WHEN SENDING " + result.pending);
            break;
        case HandOff::Result::TimedOut: Log::error("TOO LONG FOR SEND SMS " + content); break;
    }
    return -1;
}

void SMS::update() {
    // Adds at most one second per call, so after a stall the count catches up over several calls:
    // 4 becomes 5 once the uptime passes 5000.
    if (Clock::uptime() > (std::int64_t{time} + 1) * 1000) ++time;
    handOff.serve();
}
