/*
 * Sends the client damaged, excessive and random messages through IncomingFixture and checks that
 * it plays on. Failures caught while receiving are thrown away as expected; what counts is that a
 * later tick over the state they left reports none, and that the lists of players, moves and
 * effects stop at their bounds.
 */
#include <random>

#include "net/IncomingFixture.h"
#include "world/effect/Effect2.h"
#include "world/item/ItemTemplate.h"

namespace {

// Nothing may crash or hang. What the handlers catch is expected; what they leave behind must still tick and paint.
class HostileServer : public IncomingFixture {
protected:
    void receiveAndPlayOn(int command, const Payload& payload) {
        receive(command, payload);
        takeFailures();
        // One tick for every 25 messages keeps the run short and lets the leftovers of several
        // messages meet in it.
        if (++received_ % 25 != 0) return;
        tick();
        EXPECT_THAT(takeFailures(), testing::IsEmpty()) << "after command " << command;
    }

private:
    int received_ = 0;
};

TEST_F(HostileServer, LongMessagesMayBeCutOrSpoiledAnywhere) {
    const std::pair<int, Payload> messages[] = {
        {Cmd::ITEM, itemTemplates()}, {Cmd::SKILL_CHAR, {i16(1), skillTemplate(0)}}, {Cmd::CHANGE_MAP, mapChange()}};
    for (const auto& [command, whole] : messages) {
        for (int at = 0; at < whole.data.size(); ++at) {
            Payload spoiled = whole;
            spoiled.data[at] = at % 2 == 0 ? INT8_MIN : INT8_MAX;
            receiveAndPlayOn(command, spoiled);
            // Cuts off the spoiled byte as well and leaves the bytes before it intact; with at = 0
            // this is an empty message.
            spoiled.data.resize(at);
            receiveAndPlayOn(command, spoiled);
        }
    }
}

TEST_F(HostileServer, FloodsPileUpNeitherPlayersNorMovesNorEffects) {
    for (int i = 0; i < 2 * GameScr::kMaxPlayers; ++i) {
        receive(Cmd::ITEM, {ItemTemplate::CHAR_WEARING, i16(1000 + i), 0});
        receive(Cmd::PLAYER_MOVE, {0, i16(kOther), i16(other->cx + 1), i16(other->cy), "Friend", -1});
        for (int hits = 0; hits < 3; ++hits) receive(Cmd::COME_HOME_DIE, {1, i16(kOther), i16(1), i16(1)});
        receive(Cmd::CHAT, {0, i16(kOther), "Hello"});
    }
    takeFailures();
    EXPECT_EQ(GameScr::vCharInMap.size(), 1 + GameScr::kMaxPlayers);
    // More than zero shows that moves did arrive, so the bound is not met by dropping them all.
    EXPECT_THAT(other->vMovePoints.size(), testing::AllOf(testing::Gt(0), testing::Le(256)));
    EXPECT_EQ(Effect2::vEffect2.size(), Effect2::kMaxEffects);
    tick();
}

TEST_F(HostileServer, SenselessMessagesEndOnlyThemselves) {
    // Mostly small numbers and known ids, so that the handlers get past their first fields.
    const Payload fields[] = {0,
                              0,
                              1,
                              1,
                              2,
                              3,
                              5,
                              6,
                              -1,
                              127,
                              i16(0),
                              i16(1),
                              i16(kOwn),
                              i16(kOther),
                              i16(kMob),
                              i16(-1),
                              i16(0x7FFF),
                              i32(INT32_MIN),
                              i32(INT32_MAX),
                              "a\xFF b"};
    // The fixed seed makes every run send the same messages, so a failure can be repeated.
    std::mt19937 random(1);
    receiveItemTemplates();
    for (int round = 0; round < 60; ++round) {
        for (int command = Cmd::CHAR_INFO; command <= Cmd::UPDATE_CHAR + 1; ++command) {
            Payload payload;
            // Appends up to 19 fields by nesting the payload so far as the first field; a count of
            // 0 sends an empty message.
            for (auto count = random() % 20; count > 0; --count)
                payload = {payload, fields[random() % std::size(fields)]};
            receiveAndPlayOn(command, payload);
            // A message may have led to another screen; the following ones should meet the game in
            // play again.
            if (!GameScr::isCurrent()) GameScr::gI()->resume();
        }
    }
}

}  // namespace
