#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>

#include "account/screens/XinChoScreen.h"
#include "app/GameCanvas.h"
#include "journeys/HeldBytes.h"
#include "journeys/Journey.h"
#include "journeys/support/Stillness.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Screen.h"

namespace {

class Memory : public Journey {
protected:
    void SetUp() override {
        Screen::confineTo({});
        begin();
        // The recorded log would be the one thing to grow.
        Log::setSink([](Log::Level level, const std::string& line) { EXPECT_NE(level, Log::Level::Failure) << line; });
        // Each frame finds all that the servers answered to the frames before it. Otherwise what a frame draws
        // would follow the machine's load: on the wait screen, whose seconds pass here in a few frames, the map
        // could open before the game server has described the own character, showing its mana against a maximum
        // not yet known, and the font caches would keep each label that only such a frame draws.
        beforeFrame = [this] {
            servers().poll();
            if (!serveUntilStill(servers())) throw std::runtime_error("the network did not come to rest");
            if (GameCanvas::currentScreen.as<XinChoScreen>()) Clock::advance(1000);
        };
    }

    // The heap after each round, in three spans after warm-up; the stand-in servers' memory counts too. A cache may
    // fill at any time, and the client's threads hold a message now and then; what every round keeps raises the typical
    // level from span to span.
    static void expectFlatOver50Rounds(const std::function<void()>& round) {
        constexpr int kWarmUpRounds = 5, kSpan = 15;
        std::array<std::int64_t, kWarmUpRounds + 3 * kSpan> held{};
        for (std::int64_t& bytes : held) {
            round();
            bytes = heldBytes();
        }
        EXPECT_LT(held.back() - held[kWarmUpRounds - 1], 128 << 10);
        const auto typical = [&](int span) {
            std::array<std::int64_t, kSpan> levels{};
            std::copy_n(held.begin() + kWarmUpRounds + span * kSpan, kSpan, levels.begin());
            std::nth_element(levels.begin(), levels.begin() + kSpan / 2, levels.end());
            return levels[kSpan / 2];
        };
        const std::int64_t first = typical(0), second = typical(1), third = typical(2);
        // Eight bytes a round.
        constexpr std::int64_t kTolerance = kSpan * 8;
        EXPECT_FALSE(second - first > kTolerance && third - second > kTolerance)
            << "bytes are lost in nearly every round; the heap went from " << first << " to " << second << " to "
            << third;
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
