#include <malloc.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "account/screens/XinChoScreen.h"
#include "app/GameCanvas.h"
#include "journeys/Journey.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Screen.h"

// There when a sanitizer has replaced the allocator.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace {

std::int64_t allocatedBytes() {
    if (__sanitizer_get_current_allocated_bytes) return std::int64_t(__sanitizer_get_current_allocated_bytes());
    const struct mallinfo2 heap = mallinfo2();
    return std::int64_t(heap.uordblks + heap.hblkhd);
}

class Memory : public Journey {
protected:
    void SetUp() override {
        Screen::confineTo({});
        begin();
        // The recorded log would be the one thing to grow.
        Log::setSink([](Log::Level level, const std::string& line) { EXPECT_NE(level, Log::Level::Failure) << line; });
        beforeFrame = [this] {
            servers().poll();
            if (GameCanvas::currentScreen.as<XinChoScreen>()) Clock::advance(1000);
        };
    }

    // A cache may take something in late, so one round proves nothing. The stand-in servers' memory counts too.
    static void expectFlatOver50Rounds(const std::function<void()>& round) {
        std::array<std::int64_t, 50> growth{};
        for (std::int64_t& bytes : growth) {
            const std::int64_t before = allocatedBytes();
            round();
            bytes = allocatedBytes() - before;
        }
        constexpr int kWarmUpRounds = 5;
        EXPECT_LT(std::accumulate(growth.begin() + kWarmUpRounds, growth.end(), std::int64_t{0}), 128 << 10);
        std::sort(growth.begin(), growth.end());
        EXPECT_LE(growth[growth.size() / 4], 0) << "bytes are lost in nearly every round";
    }
};

}  // namespace

TEST_F(Memory, IsFlatOver200MapChanges) {
    expectFlatOver50Rounds([&] {
        takeExitTo(kWood);
        takeExitTo(kCanyon);
        servers().pushMapChange("Wren", kWood);
        awaitArrival();
        takeExitTo(kVillage);
    });
}

TEST_F(Memory, IsFlatOver50Logins) {
    expectFlatOver50Rounds([&] {
        logOut();
        logInAsGuest();
        selectCharacter(0);
    });
}
