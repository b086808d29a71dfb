#include "platform/Clock.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <time.h>

#include <atomic>
#include <chrono>

namespace {

// Seconds by which the wall clock has been set back.
std::atomic<time_t> wallClockSetBack = 0;

}  // namespace

// Stands in for the C library's, so that a test can set the wall clock back without touching the machine.
extern "C" int clock_gettime(clockid_t clock, timespec* time) noexcept {
    using Real = int (*)(clockid_t, timespec*);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "clock_gettime"));
    const int result = real(clock, time);
    if (result == 0 && clock == CLOCK_REALTIME) time->tv_sec -= wallClockSetBack;
    return result;
}

namespace {

TEST(GameClock, StaysPutWhenTheWallClockIsSetBack) {
    const auto wall = [] { return std::chrono::system_clock::now().time_since_epoch(); };
    const auto wallBefore = wall();
    const std::int64_t before = Clock::now();
    wallClockSetBack = 3600;
    const auto wallAfter = wall();
    const std::int64_t after = Clock::now();
    wallClockSetBack = 0;
    ASSERT_LT(wallAfter, wallBefore) << "the wall clock went back";
    EXPECT_GE(after, before);
}

}  // namespace
