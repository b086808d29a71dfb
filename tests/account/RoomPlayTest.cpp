/*
 * Puts another player and a monster beside the own character and checks the traffic of play in
 * both directions. Calls on RoomConnectionHandler must produce the given JSON requests, and
 * messages fed in through receive() must change the right character, monster or ground item. The
 * two extras live in other and mob, which SetUp() fills after play() has brought the client onto
 * the map.
 */
#include "account/AccountFixture.h"
#include "support/WorldDriver.h"
#include "windows/chat/ChatManager.h"
#include "world/item/ItemMap.h"
#include "world/monster/Mob.h"

namespace {

class RoomPlayTest : public AccountFixture {
protected:
    // No test adds a character with kStrangerId, so messages that name it find no one on the map.
    static constexpr int kFriendId = 20, kStrangerId = 21, kMobId = 5;

    void SetUp() override {
        AccountFixture::SetUp();
        play();
        other = WorldDriver::addPlayer(kFriendId, 300, "Bob");
        mob = WorldDriver::addMonster(kMobId, 350);
    }

    // The parameters of the requests that `action` makes.
    std::vector<std::string> requestsOf(const std::function<void()>& action) {
        // Earlier requests are dropped first, so the result holds just what the action sends. No
        // frame runs in between, so the requests must go out within the call.
        roomServer.take();
        action();
        std::vector<std::string> requests;
        for (const RoomObject& body : roomServer.take(Kind::Request)) {
            EXPECT_EQ(body.getText("cmd"), "game_control");
            requests.push_back(toJson(body.getObject("params")));
        }
        return requests;
    }

    // hp is what the monster has left, not what it loses. The damage is 9 in each hit and shows
    // who was credited with it.
    void hitOnMonster(int attacker, int hp, int targetKind = 0) {
        RoomObject params = RoomObject().putByte("type", 0).putByte("type_atk", targetKind).putShort("id", attacker);
        receive("ATTACK", params.putShort("id_mons", kMobId).putInt("hp", hp).putInt("dam", 9));
    }

    void hitByMonster(int victim, int hp, const std::string& cmd = "ATTACK") {
        RoomObject params = RoomObject().putByte("type", 1).putShort("id", kMobId).putShort("id_be", victim);
        receive(cmd, params.putInt("hp_be", hp).putInt("dam", 9));
    }

    Ref<Char> other;
    Ref<Mob> mob;
};

TEST_F(RoomPlayTest, RequestsCarryTheirKeys) {
    EXPECT_THAT(requestsOf([] {
                    RoomConnectionHandler::SendCharMove(1, 2);
                    RoomConnectionHandler::PickUpItem(3, 4);
                    // A line of blanks sends nothing, which is why four calls give three requests.
                    // The spaces around hi are kept.
                    RoomConnectionHandler::SendChatMap("  ");
                    RoomConnectionHandler::SendChatMap(" hi ");
                }),
                ElementsAre(R"({"command":"char_move","x_position":1,"y_position":2})",
                            R"({"command":"PICK_REMOVE_ITEM","id":4,"type":3})",
                            R"({"command":"chat_map","message_chat":" hi "})"));
}

TEST_F(RoomPlayTest, AnAttackNumbersItsMonstersAndOnlyListsItsCharacters) {
    const mVector<Ref<Mob>> mobs({mob, nullptr, WorldDriver::addMonster(6, 400)});
    const mVector<Ref<Char>> characters(std::vector{other});
    EXPECT_THAT(
        requestsOf([&] {
            // The null monster keeps its place in list_target_id as 0 and counts in ntarget, but
            // the idmons keys skip it: monsters 5 and 6 get numbers 1 and 2. The characters passed
            // along are left out.
            RoomConnectionHandler::SendPlayerAttack(mobs, characters, 1, 2, true);
            RoomConnectionHandler::SendPlayerAttack({}, characters, 0, 2, false);
        }),
        ElementsAre(
            R"({"command":"ATTACK","idmons1":5,"idmons2":6,"idskill":2,"list_target_id":[5,0,6],"ntarget":3,"type":1})",
            R"({"command":"ATTACK","idskill":2,"list_target_id":[20],"ntarget":1,"type":0})"));
}

TEST_F(RoomPlayTest, AMonsterHitsOnlyTheVictimNamed) {
    hitByMonster(kStrangerId, 1);
    // The command is matched by exact case, so "Attack" does nothing and the health stays 100.
    hitByMonster(kOwnId, 2, "Attack");
    EXPECT_EQ(me()->cHP, 100);
    hitByMonster(kFriendId, 60);
    EXPECT_EQ(other->cHP, 60);
    hitByMonster(kOwnId, 70);
    EXPECT_EQ(me()->cHP, 70);
    EXPECT_EQ(std::pair(mob->status, mob->dame), std::pair(int{Mob::MA_ATTACK}, 9));
}

TEST_F(RoomPlayTest, AHitOnAMonsterIsCreditedOnlyToItsAttacker) {
    hitOnMonster(kFriendId, 1, 1);
    EXPECT_EQ(mob->hp, 100) << "the target was no monster";
    // An unknown attacker still brings the health to 80, but the damage must not go to the own
    // character instead.
    hitOnMonster(kStrangerId, 80);
    EXPECT_EQ(mob->hp, 80);
    EXPECT_EQ(me()->cdame, 0);
    // Health below zero is stored as 0 and puts the monster in its dying state.
    hitOnMonster(kFriendId, -3);
    EXPECT_EQ(std::tuple(mob->hp, mob->status, other->cdame), std::tuple(0, Mob::MA_DEADFLY, 9));
}

TEST_F(RoomPlayTest, ADropLiesAtItsMonsterOrItsOwnPointUntilPickedUp) {
    RoomObject drop = RoomObject().putByte("type", 4).putShort("id_item", 30).putShort("id_temp", 2);
    WorldDriver::addItemTemplate(2, 22, "Potion", 30);
    receive("DROP_ITEM", drop.putShort("id_mons", kMobId));
    const Ref<ItemMap> item = GameScr::vItemMap.lastElement();
    EXPECT_EQ(std::tuple(item->itemMapID, item->type, item->x), std::tuple(30, 4, mob->x));
    // Monster 99 is not on the map, so the drop uses its own x. The put calls replace the earlier
    // id_item and id_mons in the same object.
    receive("DROP_ITEM", drop.putShort("id_item", 31).putShort("id_mons", 99).putShort("x", 800).putShort("y", 408));
    EXPECT_EQ(GameScr::vItemMap.lastElement()->x, 800);

    receive("PICK_REMOVE_ITEM", RoomObject().putByte("type", 4).putShort("id_item", 30).putShort("id_player", kOwnId));
    EXPECT_TRUE(item->isMe);
    EXPECT_TRUE(tickUntil([] { return GameScr::vItemMap.size() == 1; }));
}

TEST_F(RoomPlayTest, MapChatIsShownOnlyForASpeakerOnTheMap) {
    const auto& lines = ChatManager::gI()->chatTabs.firstElement()->contents;
    const int before = lines.size();
    RoomObject chat = RoomObject().putText("command", "chat_map").putText("message_chat", "hello");
    // Cut to 16 bits this id would be 20 again, the friend's, so the client has to compare the
    // whole number.
    receive("game_control", chat.putInt("id_char", kFriendId + 65536));
    EXPECT_EQ(lines.size(), before);
    receive("game_control", chat.putInt("id_char", kFriendId));
    EXPECT_TRUE(other->chatPopup);
    EXPECT_THAT(lines.lastElement(), HasSubstr("hello"));
}

TEST_F(RoomPlayTest, StatisticsReachTheirCharacter) {
    RoomObject info = RoomObject().putShort("id", kOwnId).putText("name", "Ann").putShort("lv", 4).putByte("exp", 200);
    info.putInt("hp", 11).putInt("maxhp", 12).putInt("mp", 13).putLong("xp", 14).putLong("maxxp", 15);
    receive("MAIN_CHAR_INFO", info);
    // cEXP is still 14 afterwards, the xp from MAIN_CHAR_INFO, and not the 120 sent here.
    receive("XP_CHAR", RoomObject().putShort("id", kOwnId).putLong("xp", 120));
    EXPECT_EQ(std::tuple(me()->cName, me()->clevel, me()->cHP, me()->cMaxHP, me()->cMP, me()->cEXP, me()->cMaxEXP),
              std::tuple("Ann", 4, 11, 12, 13, 14, 15));

    receive("LEVEL_UP", info.putShort("id", kStrangerId));
    receive("LEVEL_UP", info.putShort("id", kFriendId));
    EXPECT_EQ(std::tuple(other->clevel, other->cHP, other->cMP), std::tuple(4, 11, 13));
}

TEST_F(RoomPlayTest, OnlyACharactersDeathKills) {
    // The id alone does not decide: with type 1 it is not taken for a character's, although the
    // friend has the same number.
    receive("CHAR_DEAD", RoomObject().putByte("type", 1).putShort("id", kFriendId));
    EXPECT_FALSE(other->isDead());
    receive("CHAR_DEAD", RoomObject().putByte("type", 0).putShort("id", kFriendId));
    EXPECT_TRUE(other->isDead());
    EXPECT_FALSE(me()->isDead());
}

}  // namespace
