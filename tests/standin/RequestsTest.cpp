/*
 * Drives a realm with 40000 random steps and checks after each one that trades, duels and parties
 * still agree from every side. Three sessions log in and enter the map through encoded frames.
 * After that, a step sends raw bytes straight to the request handler, sends a room command through
 * a session, or moves time on and runs what is due. Exceptions from requests are swallowed, since
 * a refused request is a normal outcome; the test fails on state that no longer fits together. The
 * last check proves that the random steps reached all three kinds of bond.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "platform/room/RoomCodec.h"
#include "standin/play/Combat.h"
#include "standin/play/Companion.h"
#include "standin/play/Items.h"
#include "standin/play/Realm.h"
#include "standin/wire/GameRequests.h"
#include "standin/wire/RoomSession.h"

namespace standin {
namespace {

// Discards everything the sessions send, so they run in full without a socket. All three share
// one, as it keeps no state.
class Unplugged : public Link {
public:
    void send(ByteView) override {}
    void close() override {}
};

// Three players and the companion on one map, sent requests of every kind with random bytes. Ids, slots and counts
// come out small often enough to meet real ones. Beyond what a sanitizer sees, the two sides of a trade, a duel or a
// party must keep agreeing.
TEST(RandomRequests, LeaveTheServersStandingAndTheirStateWhole) {
    std::int64_t now = 0;
    // One zone, and trips that mostly lead home, keep them together often enough to trade, duel and party.
    World world = World::builtIn();
    world.rules.zones = 1;
    Realm realm(
        std::move(world), [&] { return now; }, 1);
    Companion::create(realm);
    std::mt19937 random(7);
    // Gives 0 to limit - 1; a limit of 0 would divide by zero. The generator's sequence is fixed
    // by its seed, so the step printed with a failure can be reached again by a rerun.
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };

    Unplugged link;
    std::vector<std::unique_ptr<RoomSession>> sessions;
    // Encoding first makes the session decode real bytes, as it would from a socket. After an
    // exception the same session stays in use, so later steps also meet whatever state the failed
    // one left.
    const auto feed = [&](RoomSession& session, const RoomFrame& frame) {
        try {
            session.receive(RoomCodec::encode(frame));
        } catch (const std::exception&) {  // The client would be dropped.
        }
    };
    const auto request = [](const std::string& family, const std::string& command, RoomObject params) {
        return RoomFrame::request(family, params.putText("command", command), RoomFrame::kNoRoom);
    };
    // The order matters: the greeting comes before the login, and the character must exist before
    // its id can be looked up, because the result of named() is used without a check.
    for (const std::string name : {"Wren", "Moss", "Fern"}) {
        RoomSession& session = *sessions.emplace_back(std::make_unique<RoomSession>(realm, link));
        feed(session, RoomFrame::hello("Kovalt"));
        RoomObject login;
        feed(session, RoomFrame::login("", "", "Kovalt", login.putInt("account_type", 1).putText("device_id", name)));
        RoomObject character;
        character.putByte("charclass", 0).putByte("hephai", 0).putByte("gender", 0).putText("part_info", "6,7,8");
        feed(session, request("control", "create_char", character.putText("charname", name)));
        feed(session, request("control", "select_char", RoomObject().putInt("id_char", realm.named(name)->id)));
        feed(session,
             request("game_control", "char_move", RoomObject().putInt("x_position", 200).putInt("y_position", 0)));
    }

    const Op requests[] = {Op::PlayerInfo, Op::MonsterInfo, Op::Zones,   Op::ChangeZone, Op::Revive,    Op::Bag,
                           Op::Item,       Op::TakeOff,     Op::Discard, Op::Sell,       Op::Buy,       Op::ShopTabs,
                           Op::Shop,       Op::SpendPoints, Op::Study,   Op::Quest,      Op::Chat,      Op::Friend,
                           Op::Party,      Op::Trade,       Op::Duel,    Op::Flag,       Op::ChangeMap, Op::Leave};
    const std::string roomCommands[] = {"char_move", "chat_map", "PICK_REMOVE_ITEM", "ATTACK"};
    // One byte in eight is drawn from the whole range, three in eight are 0, and half are 1 to 4.
    // A kind of 5, for example, gives 1 + below(4).
    const auto anyByte = [&]() -> std::uint8_t {
        const int kind = below(8);
        return kind == 0 ? below(256) : kind < 4 ? 0 : 1 + below(4);
    };
    std::array<int, 3> reached{};
    for (int step = 0; step < 40000; ++step) {
        const int who = below(3);
        Character& player = *realm.named(who == 0 ? "Wren" : who == 1 ? "Moss" : "Fern");
        // Three steps in four come here. Of the rest, two thirds (a sixth of all) send room
        // commands, and a twelfth of all steps move time on.
        if (below(4) > 0) {
            std::vector<std::uint8_t> payload(below(12));
            for (std::uint8_t& byte : payload) byte = anyByte();
            PacketReader in(payload);
            try {
                GameRequests::handle(realm, player, requests[below(std::size(requests))], in);
            } catch (const std::exception&) {  // A request that ends early.
            }
        } else if (below(3) > 0) {
            RoomObject params;
            // Reaches past both ends of plausible values: x runs from -100 to 2899, and the ids
            // below from -2 to 9.
            params.putInt("x_position", below(3000) - 100).putInt("y_position", below(2) ? 0 : 300 + below(300));
            params.putText("message_chat", "Hi").putShort("id", below(12) - 2).putByte("type", below(2));
            params.putByte("idskill", below(7)).putShorts("list_target_id", {static_cast<std::int16_t>(below(12) - 2)});
            feed(*sessions[who], request("game_control", roomCommands[below(std::size(roomCommands))], params));
            if (below(20) == 0)
                feed(*sessions[who], request("control", "change_map",
                                             RoomObject().putInt("id_map_to", below(4) == 0 ? below(4) - 1 : 0)));
        } else {
            // Time stands still in the other branches, so whatever waits for the clock comes due
            // only here.
            now += below(3000);
            realm.runDueTasks();
            Combat::update(realm);
            Items::clearOldLoot(realm);
            Companion::update(realm);
        }
        // Checked for all characters, not just the one who acted, since a request can also change
        // a partner, an opponent or a party member.
        for (const Character& one : realm.characters) {
            if (one.trade) {
                ASSERT_TRUE(one.trade->partner->trade && one.trade->partner->trade->partner == &one) << step;
                // Counts sightings, not trades: one that stays open for ten steps adds twenty, ten
                // from each side.
                ++reached[0];
            }
            if (one.opponent) {
                ASSERT_EQ(one.opponent->opponent, &one) << step;
                ++reached[1];
            }
            if (one.party) {
                // Exactly one, so a member missing from the list fails as well as one entered
                // twice.
                ASSERT_EQ(std::count(one.party->members.begin(), one.party->members.end(), &one), 1) << step;
                ++reached[2];
            }
        }
    }
    // Else the bytes no longer find their way to trades, duels and parties.
    EXPECT_THAT(reached, testing::Each(testing::Gt(0)));
}

}  // namespace
}  // namespace standin
