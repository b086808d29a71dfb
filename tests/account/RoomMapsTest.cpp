/*
 * Runs the client against a fake room server and checks how joins, map changes, other players'
 * events and pings alter the world. Frames go in through receive() or roomServer, tick() and
 * pass() run frames and game time, and the checks then read static state such as
 * GameScr::vCharInMap or the requests that roomServer has collected. Taking requests also removes
 * them, so a count covers the time since the previous take.
 */
#include "account/AccountFixture.h"
#include "account/screens/SelectCharScr.h"
#include "account/screens/XinChoScreen.h"
#include "game/hud/GuiMain.h"
#include "net/Session_ME.h"
#include "net/effects/ItemEffects.h"
#include "platform/GameTime.h"
#include "platform/Keyboard.h"
#include "platform/Settings.h"
#include "support/LoopbackPeer.h"
#include "support/SentMessages.h"
#include "ui/RoomCommands.h"
#include "windows/chat/TabChat.h"
#include "windows/screens/FlagScreen.h"
#include "windows/screens/KhuScreen.h"
#include "windows/screens/SettingScreen.h"
#include "world/item/ItemMap.h"
#include "world/map/TileMap.h"
#include "world/monster/Mob.h"
#include "world/npc/Npc.h"

namespace {

class RoomMapsTest : public AccountFixture {
protected:
    // The room's user number and the character id are different values: frames name the user,
    // while findCharInMap() looks for the character.
    static constexpr int kFriendUser = 2, kFriendId = 20;

    void friendEnters() { receive(RoomFrame::userEntered(kFriendUser, FakeRoomServer::player(kFriendId, "Bob"))); }
    void friendMoves(int x) {
        receive(RoomFrame::userVariables(kFriendUser, RoomObject().putInt("x_position", x).putInt("y_position", 408)));
    }
    static Ref<Char> theFriend() { return GameScr::findCharInMap(kFriendId); }

    std::size_t pingsAfter(int milliseconds) {
        pass(milliseconds);
        return roomServer.takeRequests("ping").size();
    }
};

TEST_F(RoomMapsTest, AJoinSetsTheOwnCharacterBeforeItMakesTheGameScreen) {
    acceptLogin({character(kOwnId, "Hero")});
    GameCanvas::startWaitDlg();
    join(1);

    EXPECT_TRUE(isShown<XinChoScreen>());
    EXPECT_EQ(dialogText(), "");
    EXPECT_EQ(std::tuple(me()->charID, me()->cName, me()->cHP, me()->cMP), std::tuple(kOwnId, "Hero", 100, 50));
    EXPECT_EQ(std::tuple(me()->head, me()->body, me()->leg), std::tuple(6, 7, 8));
    EXPECT_EQ(std::pair(int{TileMap::mapID}, TileMap::tileID), std::pair(1, 7));
    constexpr int kFriends = 40;
    // The friend list request holds the own id in two bytes, high byte first, so it would name
    // another character if it were made before the join had set me().
    EXPECT_THAT(SentMessages::take(kFriends), ElementsAre(bytes({3, 0, kOwnId})));
    EXPECT_FALSE(Session_ME::connected || Session_ME::connecting);
}

// Nothing else of the room's map change empties them before the new map is shown.
TEST_F(RoomMapsTest, AMapChangeLeavesGroundItemsAndNonPlayerCharactersBehind) {
    play();
    ItemEffects::putOnGround(makeRef<ItemMap>(1, 1, 0, 0));
    GameScr::vNpc.addElement(makeRef<Npc>(0, 0, 1, 0));
    join(1);
    pass(4000);
    ASSERT_TRUE(GameScr::isCurrent());
    EXPECT_TRUE(GameScr::vItemMap.empty() && GameScr::vNhatItemMap.empty() && GameScr::vNpc.empty());
}

TEST_F(RoomMapsTest, AJoinConnectsToAGameServerThatWasNamed) {
    LoopbackPeer gameServer;
    // The port has to be in the settings before play(), because the join inside it opens the
    // connection that accept() takes.
    Settings::current().gameServer.port = gameServer.port();
    Settings::current().gameServerGiven = true;
    play();
    EXPECT_NO_THROW(gameServer.accept());
}

TEST_F(RoomMapsTest, RoomEventsOnAnotherScreenMakeNothing) {
    join();
    friendEnters();
    friendMoves(500);
    EXPECT_TRUE(isShown<LoginScr>());
    EXPECT_FALSE(GameCanvas::gameScr);
    EXPECT_TRUE(GameScr::vCharInMap.empty());
    EXPECT_EQ(pingsAfter(5000), 1);
}

TEST_F(RoomMapsTest, AJoinWithBadPartsGoesNoFurther) {
    acceptLogin({character(kOwnId, "Hero")});
    // 70000 does not fit in 16 bits, while 6 and 8 are the head and leg numbers seen in the first
    // test. One bad part stops the whole join.
    roomServer.joinMap(FakeRoomServer::player(kOwnId, "Hero").putText("part_info", "6,70000,8"), 0);
    tick();
    EXPECT_TRUE(isShown<SelectCharScr>());
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("part_info")));
}

TEST_F(RoomMapsTest, PlayersComeMoveAndGoAlsoUnderTheScreensOverTheWorld) {
    play();
    const Ref<tScreen> screens[] = {GameCanvas::gameScr, SettingScreen::gI(), FlagScreen::gI(), KhuScreen::gI(),
                                    TabChat::gI()};
    for (const Ref<tScreen>& screen : screens) {
        if (screen != GameCanvas::gameScr) screen->switchToMe();
        friendEnters();
        // A repeated entry must not add a second Bob: the size of 2 is the own character and one
        // friend.
        friendEnters();
        ASSERT_EQ(GameScr::vCharInMap.size(), 2);
        EXPECT_EQ(theFriend()->cName, "Bob");
        friendMoves(700);
        EXPECT_EQ(theFriend()->cx, 700);
        receive(RoomFrame::userLeft(kFriendUser));
        EXPECT_FALSE(theFriend());
    }
}

TEST_F(RoomMapsTest, APlayerMissedDuringTheWaitIsAddedByOneUpdateAndPlacedByTheNext) {
    acceptLogin({character(kOwnId, "Hero")});
    join();
    // The wait screen is up here, so the entry adds no character, yet the client keeps who the
    // user is: the first move after the wait adds him at another x, and the second puts him at
    // 700.
    friendEnters();
    EXPECT_FALSE(theFriend());
    pass(4000);
    friendMoves(700);
    ASSERT_TRUE(theFriend());
    EXPECT_NE(theFriend()->cx, 700);
    friendMoves(700);
    EXPECT_EQ(theFriend()->cx, 700);

    receive(RoomFrame::userVariables(FakeRoomServer::kOwnUser, RoomObject().putInt("x_position", 700)));
    receive(RoomFrame::userLeft(FakeRoomServer::kOwnUser));
    EXPECT_EQ(me()->cx, 200);
    EXPECT_TRUE(GameScr::vCharInMap.contains(me()));
}

TEST_F(RoomMapsTest, OneUserCannotFillTheMapWithCharacters) {
    play();
    // One user number sends 1000 different character ids, 100 to 1099. The map stops at 513
    // characters, the own one and 512 of these.
    for (int id = 100; id < 1100; ++id) {
        roomServer.send(RoomFrame::userVariables(kFriendUser, FakeRoomServer::player(id, "Bob")));
    }
    tick(5);
    EXPECT_EQ(GameScr::vCharInMap.size(), 513);
}

TEST_F(RoomMapsTest, AnExitLeavesTheRoomAndAsksOnceASecondLater) {
    play();
    for (const int target : {1, 2}) {
        RoomConnectionHandler::SendChangeMap(target);
        // A second exit while the first is pending is dropped: there is one leave request, and
        // change_map later names the first target, not 9.
        RoomConnectionHandler::SendChangeMap(9);
        EXPECT_THAT(roomServer.take(Kind::LeaveRoom), SizeIs(1));
        tick();
        // Nothing has gone out after 900 ms. The next 100 ms complete the second, and the 2000 ms
        // after that would reveal a repeated request.
        pass(900);
        EXPECT_THAT(roomServer.takeRequests("change_map"), IsEmpty());
        pass(100);
        pass(2000);
        const auto requests = roomServer.takeRequests("change_map");
        ASSERT_THAT(requests, SizeIs(1));
        EXPECT_EQ(requests[0].getInt("id_map_to"), target);

        join(target);
        pass(4000);
        EXPECT_TRUE(GameScr::isCurrent());
        EXPECT_EQ(TileMap::mapID, target);
    }
}

// The line is the player's until he closes its keyboard, on whichever map that is. Keys typed as the wait for the
// new map begins still reach it.
TEST_F(RoomMapsTest, AMapChatLineBeingTypedGoesOnOnTheNextMap) {
    play();
    tick(15);
    // The line is typed in three parts: on the old map, as the wait begins and on the new map. The
    // chat line sent at the end has to hold them all in order.
    tap(*GameScr::gI()->guiMain->btnChatMap);
    type("qua");
    RoomConnectionHandler::SendChangeMap(1);
    tick();
    pass(1000);
    join(1);
    type(" cong");
    // The wait, frame by frame.
    ASSERT_TRUE(tickUntil(GameScr::isCurrent));
    tick(2);
    ASSERT_TRUE(Keyboard::current());
    type(" nhe");
    press(HostKey::Return);
    tick(2);
    EXPECT_EQ(roomServer.takeMapChatLines(), std::vector<std::string>{"qua cong nhe"});
    EXPECT_FALSE(Keyboard::current());
}

TEST_F(RoomMapsTest, TheExitsWorkAgainAfterARefusedJoin) {
    play();
    for (int attempt = 0; attempt < 2; ++attempt) {
        RoomConnectionHandler::SendChangeMap(1);
        tick();
        pass(1000);
        EXPECT_THAT(roomServer.takeRequests("change_map"), SizeIs(1)) << attempt;
        // The refusal has to clear the pending change; otherwise the second attempt would be
        // dropped like the second call in the exit test.
        receive(RoomFrame::joinRefused("closed"));
    }
}

TEST_F(RoomMapsTest, PingsAndAPendingMapChangeEndWithTheSession) {
    // The last is the way back of a lost game connection, with a logout that the server never answers.
    const std::function<void()> endings[] = {[this] { receive(RoomFrame::loggedOut()); },
                                             [this] { roomServer.dropConnection(); },
                                             [] { GameCanvas::resetToLoginScr(); }};
    for (const auto& end : endings) {
        login()->switchToMe();
        play();
        RoomConnectionHandler::SendChangeMap(1);
        tick();
        end();
        tick();
        // The room is connected again so that a leftover timer would have somewhere to send. What
        // was sent up to now is taken away, and 10 seconds then outlast both the one-second exit
        // delay and the five-second ping period.
        RoomConnectionHandler::connect();
        roomServer.take();
        pass(10000);
        EXPECT_THAT(roomServer.takeRequests("change_map"), IsEmpty());
        EXPECT_EQ(pingsAfter(10000), 0);
    }
    EXPECT_TRUE(isShown<LoginScr>());
}

TEST_F(RoomMapsTest, OnePingEveryFiveSecondsOfGameTimeHoweverManyJoins) {
    join();
    EXPECT_EQ(pingsAfter(3000), 0);
    // The second join neither restarts the timer nor adds another one: 3000 ms before it and 2000
    // ms after it make one period.
    join();
    EXPECT_EQ(pingsAfter(2000), 1);
    EXPECT_EQ(pingsAfter(4000), 0);

    // At scale 0 game time stands still, so 60 seconds bring no tick and no ping. The 4000 ms
    // counted before the stop are kept, and 1000 ms more complete the period.
    GameTime::setScale(0);
    const int tickBefore = GameCanvas::gameTick;
    EXPECT_EQ(pingsAfter(60000), 0);
    EXPECT_EQ(GameCanvas::gameTick, tickBefore);
    GameTime::setScale(1);
    EXPECT_EQ(pingsAfter(1000), 1);
}

TEST_F(RoomMapsTest, TheMonsterListKeepsWhatCameBeforeAMissingKey) {
    GameScr::vMob.addElement(makeRef<Mob>(99, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1));
    RoomObject params = RoomObject().putByte("size_mons", 2).putShort("0id_mons", 5).putShort("0id_temp_mons", 2);
    params.putInt("0hp_mons", 30).putByte("0lv_mons", 3).putInt("0maxhp_mons", 40);
    params.putShort("0x_mons", 500).putShort("0y_mons", 408).putShort("0minX_mons", 450).putShort("0minY_mons", 400);
    // size_mons promises two monsters, but the second has just its id. Reading it fails on a
    // missing key, which is reported, while the complete first one stays. Old monster 99 is gone
    // by then.
    params.putShort("0maxX_mons", 550).putShort("0maxY_mons", 410).putShort("1id_mons", 6);
    receive("change_map", params);

    ASSERT_EQ(GameScr::vMob.size(), 1);
    const Ref<Mob> mob = GameScr::vMob.firstElement();
    EXPECT_THAT(std::vector<int>({mob->mobId, mob->idloadimage, mob->hp, mob->level, mob->maxHp, mob->x, mob->minX,
                                  mob->minY, mob->maxX, mob->maxY}),
                ElementsAre(5, 2, 30, 3, 40, 500, 450, 400, 550, 410));
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("------------OnMessageReceive----------error : no key")));
}

}  // namespace
