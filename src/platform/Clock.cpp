/*
 * Supplies time and seeds from either the real clock or a manual one. now() is a start time plus
 * uptime(), so switching to manual replaces both parts. The shared state is atomic, since other
 * threads read the time too.
 */
#include "platform/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

#include "platform/Thread.h"

namespace Clock {
namespace {

template <class Source>
std::int64_t readMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Source::now().time_since_epoch()).count();
}

// The wall clock is read once; the steady clock carries it on.
const std::int64_t steadyAtStart = readMilliseconds<std::chrono::steady_clock>();
std::atomic<std::int64_t> startTime = readMilliseconds<std::chrono::system_clock>();
std::atomic<bool> manual = false;
std::atomic<std::int64_t> manualUptime = 0;
// Relies on startTime being initialised above it.
std::atomic<std::uint32_t> nextSeed = static_cast<std::uint32_t>(startTime.load());
std::atomic<std::uint32_t> rounds = 0;

}  // namespace

std::int64_t uptime() {
    return manual ? manualUptime.load() : readMilliseconds<std::chrono::steady_clock>() - steadyAtStart;
}

std::int64_t now() {
    return startTime + uptime();
}

int localHour() {
    const std::time_t seconds = now() / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_hour;
}

void sleep(int milliseconds) {
    if (manual && Thread::isMain()) {
        advance(milliseconds);
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
}

std::uint32_t randomSeed() {
    constexpr std::uint32_t kGoldenRatio = 0x9E3779B9;
    // The sum wraps at 32 bits, and the odd step visits every value before repeating. From seed 0
    // come 0x9E3779B9, then 0x3C6EF372.
    return nextSeed += kGoldenRatio;
}

std::uint32_t seedRound() {
    return rounds;
}

void useManual(std::int64_t start, std::uint32_t seed) {
    ++rounds;
    startTime = start;
    manualUptime = 0;
    nextSeed = seed;
    // Set last, so a thread that first sees it also finds manualUptime reset.
    manual = true;
}

void advance(std::int64_t milliseconds) {
    // Negative steps are ignored, so time cannot run back.
    if (milliseconds > 0) manualUptime += milliseconds;
}

}  // namespace Clock
