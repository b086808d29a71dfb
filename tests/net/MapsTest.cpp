/*
 * Follows the client through map, zone and NPC messages up to the screen the player ends on. A map
 * change replaces the world's contents, shows a waiting or loading screen and returns to the game
 * once the waits are over, so the tests move the clock on by a second per tick until GameScr is
 * current. An open window and a half-typed chat line have to survive that gap, whether the change
 * comes from the game server or the room server.
 */
#include <functional>

#include "account/screens/DownloadImageScreen.h"
#include "account/screens/XinChoScreen.h"
#include "app/GameCanvas.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "net/IncomingFixture.h"
#include "platform/Clock.h"
#include "platform/Keyboard.h"
#include "ui/Command.h"
#include "ui/RoomCommands.h"
#include "ui/input/TField.h"
#include "windows/quest/GuiQuest.h"
#include "windows/screens/KhuScreen.h"
#include "world/item/ItemMap.h"
#include "world/map/TileMap.h"
#include "world/npc/Npc.h"
#include "world/npc/NpcTemplate.h"

using testing::ElementsAre;

namespace {

using IncomingMaps = IncomingFixture;

TEST_F(IncomingMaps, AMapChangeReplacesTheWorldAndLeadsBackToPlay) {
    const Ref<GameScr> before = screen();
    iconBar()->iconMission->performAction();
    receiveItemTemplates();
    // The map change carries an id and no name; the name Forest for map 1 comes from here.
    receive(Cmd::MAP_TEAMPLATE, {i16(2), i16(1), i16(0), "Wood", i16(1), i16(0), "Forest"});
    // One item follows the monsters. Its id 70000 does not fit into 16 bits, so reading it too
    // short would show.
    receive(Cmd::CHANGE_MAP, {mapChange(), i16(1), i32(70000), i16(kSword), i16(400), i16(432)});

    EXPECT_EQ(std::tuple(TileMap::mapID, TileMap::zoneID, TileMap::mapName), std::tuple(1, 2, "Forest"));
    EXPECT_THAT(TileMap::tileType, ElementsAre(ElementsAre(TileMap::T_LEFT)));
    EXPECT_THAT(TileMap::tileIndex[0][0], ElementsAre(5, 6));
    EXPECT_EQ(std::tuple(own->cx, own->cy, own->statusMe), std::tuple(320, 100, Char::A_FALL));
    EXPECT_EQ(GameScr::vCharInMap.size(), 1);
    const Ref<Mob> boar = GameScr::vMob.elementAt(0);
    EXPECT_EQ((std::vector<int>{boar->mobId, boar->idloadimage, boar->hp, boar->level, boar->maxHp, boar->x, boar->minX,
                                boar->maxY}),
              (std::vector{11, 2, 30, 4, 40, 500, 450, 440}));
    EXPECT_EQ(Mob::arrMobTemplate.size(), 1);
    EXPECT_EQ(Mob::arrMobTemplate.get(boar->idloadimage)->idloadimage, 2);
    EXPECT_EQ(GameScr::vItemMap.elementAt(0)->itemMapID, 70000);
    EXPECT_TRUE(iconBar()->quest);
    EXPECT_EQ(std::tuple(iconBar()->indexpICon, MenuIcon::isShowTab), std::tuple(MenuIcon::kQuests, true));
    // A change that comes during play keeps the game screen object; just the current screen is
    // another one for a while.
    EXPECT_EQ(GameCanvas::gameScr, before);
    EXPECT_TRUE(GameCanvas::currentScreen.as<DownloadImageScreen>());

    // Nobody answers here, so each picture takes its full wait.
    EXPECT_TRUE(tickUntil([] {
        Clock::advance(1000);
        return GameScr::isCurrent();
    }));
    tick(3);
    EXPECT_EQ(std::pair(boar->w, boar->h), std::pair(48, 34)) << "measured by its own frames";
}

TEST_F(IncomingMaps, AWindowOpenOverAMapChangeStillKeepsItsTapsFromTheWorld) {
    // The session that the world stands for began with a login.
    roomServer.acceptLogin();
    constexpr int kSideTabX = 380, kSideTabY = 86;
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {{"game server",
                  [] {
                      receive(Cmd::CHANGE_MAP, {mapChange(), i16(0)});
                  }},
                 {"room server", [this] {
                      roomServer.joinMap(FakeRoomServer::player(kOwn, "Hero"), 1, 7);
                      tick();
                  }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        iconBar()->iconMission->performAction();
        c.change();
        ASSERT_TRUE(tickUntil([] {
            Clock::advance(1000);
            return GameScr::isCurrent();
        }));
        // Under the middle of the window.
        const Ref<Mob> below = addMonster(20, GameScr::cmx + GameCanvas::hw);
        tick();
        // The first tap of play would only slide the bar away.
        for (int i = 0; i < 2; ++i) tapWorld(below->x, below->y - 10);
        // A tap that reached the monster would have set the focus; none means the window kept both
        // taps to itself.
        EXPECT_FALSE(own->mobFocus.lock());
        tap(kSideTabX, kSideTabY);
        EXPECT_EQ(iconBar()->quest->selectTab, 1);
        tap(*iconBar()->cmdClose);
        EXPECT_FALSE(iconBar()->quest || MenuIcon::isShowTab);
    }
}

// Through an exit, the game server's map may come while the room's wait screen is current, and so with a new game
// screen and a new map-chat field. The line being typed goes on there, whether its keyboard is still open then or
// already closed, with the keys typed on the wait screen.
TEST_F(IncomingMaps, AMapChatLineBeingTypedGoesOnWithTheNewGameScreen) {
    // The session that the world stands for began with a login.
    roomServer.acceptLogin();
    // With 0 ticks the map arrives while the keyboard is still open. In the other case the rest of
    // the line is typed on the wait screen, and the 10 ticks after it give the keyboard time to
    // close.
    const struct {
        const char* name;
        const char* typedInPlay;
        const char* typedOnTheWaitScreen;
        int ticksOnTheWaitScreen;
    } cases[] = {{"keyboard still open", "qua cong", "", 0}, {"keyboard closed", "qua", " cong", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<GameScr> before = screen();
        tap(*hud()->btnChatMap);
        type(c.typedInPlay);
        roomServer.joinMap(FakeRoomServer::player(kOwn, "Hero"), 1, 7);
        tick();
        ASSERT_TRUE(GameCanvas::currentScreen.as<XinChoScreen>());
        if (*c.typedOnTheWaitScreen) type(c.typedOnTheWaitScreen);
        tick(c.ticksOnTheWaitScreen);
        receive(Cmd::CHANGE_MAP, {mapChange(), i16(0)});
        // The test needs a new screen here; on the old one the line would still be there without
        // being carried over.
        ASSERT_NE(screen(), before);
        ASSERT_TRUE(tickUntil([] {
            Clock::advance(1000);
            return GameScr::isCurrent();
        }));
        tick(2);
        EXPECT_EQ(GuiMain::tfchatMap->getText(), "qua cong");
        ASSERT_TRUE(Keyboard::current());
        // Return has to send the line once and whole, and close the keyboard, so that the second
        // case starts without one.
        press(HostKey::Return);
        tick(2);
        EXPECT_EQ(roomServer.takeMapChatLines(), std::vector<std::string>{"qua cong"});
        EXPECT_FALSE(Keyboard::current());
    }
}

TEST_F(IncomingMaps, ACutMapChangeFreezesNobodyAndOnlyTheItemsMayBeMissing) {
    // Five exits are announced and none follows. The failed change must leave ischangingMap
    // cleared, or the player would stay frozen.
    receiveFaulty(Cmd::CHANGE_MAP, {i16(1), 2, i16(5)});
    EXPECT_FALSE(Char::ischangingMap);
    EXPECT_TRUE(GameScr::isCurrent());
    const int startX = own->cx;
    keyDown(HostKey::Right);
    tick(10);
    keyUp(HostKey::Right);
    EXPECT_GT(own->cx, startX) << "the keys still move the player";

    // Everything up to the monsters is here and just the item count is missing: this is a failure
    // too, but the change goes through and the bag is asked for.
    receiveFaulty(Cmd::CHANGE_MAP, mapChange());
    EXPECT_TRUE(GameCanvas::currentScreen.as<DownloadImageScreen>());
    EXPECT_FALSE(SentMessages::take(Cmd::GET_ITEM_INVENTORY).empty());
}

TEST_F(IncomingMaps, ZonesAreListedAndChanged) {
    receiveFaulty(Cmd::REQUEST_REGION, {-1});
    EXPECT_TRUE(GameScr::isCurrent());
    receive(Cmd::REQUEST_REGION, {3, 0, 2, 1});
    EXPECT_EQ(GameCanvas::currentScreen.as<KhuScreen>()->listKhu, bytes({0, 2, 1}));

    // Zone 4 with the new position 120, 60. The monster stays in the list with the status
    // MA_INHELL, while the other player is removed.
    receive(Cmd::CHANGE_REGION, {4, i16(120), i16(60)});
    EXPECT_EQ(std::tuple(TileMap::zoneID, own->cx, own->cy), std::tuple(4, 120, 60));
    EXPECT_EQ(GameScr::vMob.elementAt(0)->status, Mob::MA_INHELL);
    EXPECT_EQ(GameScr::vCharInMap.size(), 1);
    EXPECT_TRUE(GameCanvas::currentScreen.as<XinChoScreen>());
}

TEST_F(IncomingMaps, OnlyAnNpcWithoutAnyPartIsAZoneSign) {
    // Both templates have -1 for their first two parts; the 5 in the third keeps the elder from
    // being a zone sign.
    receive(Cmd::NPC_TEAMPLATE, {2, i16(1), "Sign", i16(-1), i16(-1), i16(-1), "", i16(0), i16(2), "Elder", i16(-1),
                                 i16(-1), i16(5), "Hello", i16(3)});
    // Each entry ends with its template id, which the NPC also takes as its npcId: 2 for the
    // elder.
    receive(Cmd::NPC, {2, i16(0), i16(90), i16(436), i16(1), i16(0), i16(190), i16(436), i16(2)});
    EXPECT_EQ(GameScr::vNpc.elementAt(0)->template_->typeKhu, NpcTemplate::kZoneSign);
    const Ref<Npc> elder = GameScr::vNpc.elementAt(1);
    const Ref<NpcTemplate> kind = elder->template_;
    EXPECT_EQ(std::tuple(elder->npcId, elder->cx, kind->typeKhu, kind->contendChat, kind->idavatar),
              std::tuple(2, 190, 0, "Hello", 3));

    // An empty list replaces the old one rather than adding nothing to it.
    receive(Cmd::NPC, {0});
    EXPECT_TRUE(GameScr::vNpc.empty());
}

}  // namespace
