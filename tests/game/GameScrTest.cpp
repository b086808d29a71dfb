/*
 * Checks the game screen's own services: creating and entering it, finding figures, moving the
 * camera, painting, floating texts, chat, invitations and pop-up layout. Tests named BeforeTheGame
 * start without a game screen, while the others run in a ready world. Much of the state is static
 * in GameScr, so tests set the fields they depend on before they call the method.
 */
#include "game/GameScr.h"

#include "account/screens/LoginScr.h"
#include "app/GameCanvas.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "game/screen/FlyText.h"
#include "net/Cmd.h"
#include "support/GameFixture.h"
#include "support/SentMessages.h"
#include "support/WorldFixture.h"
#include "ui/Command.h"
#include "ui/menu/Menu.h"
#include "ui/text/mResources.h"
#include "windows/chat/ChatTextField.h"
#include "world/character/Char.h"
#include "world/map/TileMap.h"
#include "world/map/Waypoint.h"
#include "world/monster/Mob.h"
#include "world/party/Party.h"

namespace {

using SentMessages::List;
using BeforeTheGame = GameFixture;
using GameScreen = WorldFixture;

// Counts slots in use; a finished text leaves its slot in place, merely no longer busy.
int busyFlyTexts() {
    int busy = 0;
    for (const FlyText& text : FlyText::slots) busy += text.isBusy() ? 1 : 0;
    return busy;
}

TEST_F(BeforeTheGame, LayingOutTheViewCreatesNoGameScreen) {
    // The camera can be laid out before any game screen exists, and doing so must neither create
    // one nor send its first requests.
    GameScr::loadCamera(true, -1, -1);
    EXPECT_FALSE(GameCanvas::gameScr);
    EXPECT_EQ(SentMessages::take(), List{});
}

TEST_F(BeforeTheGame, ANewGameScreenAsksForFriendsAndShopOnce) {
    Char::myChar()->charID = 7;
    GameScr::gI();
    // The second call returns the existing screen, so each request appears once below. The friend
    // request carries 3 and then the id 7 as a short.
    GameScr::gI();
    EXPECT_EQ(SentMessages::take(),
              (List{{Cmd::FRIEND, bytes({3, 0, 7})}, {Cmd::CMD_DYNAMIC_MENU, {}}, {Cmd::REQUEST_SHOP, bytes({0})}}));
}

TEST_F(GameScreen, MapEntryLoadsTheMapAndEmptiesTheCharacterList) {
    iconBar()->iconChar->performAction();
    TileMap::mapID = 2;
    TileMap::tileID = 9;
    // Switching to the screen loads the new map and clears the figures, unlike resume(), which
    // keeps them.
    screen()->switchToMe();
    EXPECT_EQ(TileMap::tmw, 45);
    EXPECT_EQ(floorAt(kStartX), 432);
    EXPECT_TRUE(GameScr::vCharInMap.empty());
    EXPECT_FALSE(GameScr::isBag);
    EXPECT_FALSE(MenuIcon::isShowTab) << "the closed character window would keep the input";
}

TEST_F(GameScreen, ComingBackFromAnotherScreenKeepsTheWorld) {
    iconBar()->iconImprove->performAction();
    ASSERT_FALSE(GameScr::isCurrent());
    screen()->resume();
    EXPECT_TRUE(GameScr::isCurrent());
    EXPECT_EQ(GameScr::findCharInMap(kOwnId), me());
}

TEST_F(GameScreen, LookupsGiveTheFirstMatch) {
    const Ref<Char> player = addPlayer(5, 300);
    // A second player and a second monster share an id with the first, so the order of the lists
    // decides. The two kinds are searched apart: 9 is no player and 5 no monster.
    addPlayer(5, 320);
    const Ref<Mob> mob = addMonster(9, 600);
    addMonster(9, 650);
    EXPECT_EQ(GameScr::findCharInMap(5), player);
    EXPECT_EQ(GameScr::findMobInMap(9), mob);
    EXPECT_FALSE(GameScr::findCharInMap(9));
    EXPECT_FALSE(GameScr::findMobInMap(5));
}

TEST_F(GameScreen, TheCameraCoversAQuarterOfTheWayEachTick) {
    GameScr::cmx = 100;
    GameScr::cmtoX = 200;
    // Clears the fraction carried between ticks, so that the steps below start from nothing.
    GameScr::cmdx = 0;
    // A quarter of what remains, with the fraction carried over: 100 gives 25, 75 gives 18.75 and
    // so 18, then 57 gives 14.25 + 0.75 = 15.
    for (const int expected : {25, 18, 15, 10, 8, 6, 5, 3}) {
        const int before = GameScr::cmx;
        GameScr::updateCamera();
        EXPECT_EQ(GameScr::cmx - before, expected);
    }
}

TEST_F(GameScreen, TheCameraLooksAheadAndStaysOnTheMap) {
    const struct {
        const char* name;
        // A centre of -1 means that the character decides, while 0 counts as a given centre.
        int x, y, dir, centre, cmx, cmy;
    } cases[] = {{"centred, facing right", 400, 408, 1, -1, 266, 248},
                 {"centred, facing left", 400, 408, -1, -1, 134, 248},
                 {"with a centre given", 400, 408, 1, 0, 346, 248},
                 {"top left corner", 30, 20, -1, -1, 24, 0},
                 {"bottom right corner", 950, 550, 1, -1, 560, 312}};
    for (const auto& c : cases) {
        me()->moveMainChar(c.x, c.y);
        me()->cdir = c.dir;
        GameScr::loadCamera(true, c.centre, c.centre);
        EXPECT_EQ(std::pair(GameScr::cmx, GameScr::cmy), std::pair(c.cmx, c.cmy)) << c.name;
        // The target equals the position, so the camera is placed at once and does not glide
        // there.
        EXPECT_EQ(std::pair(GameScr::cmtoX, GameScr::cmtoY), std::pair(c.cmx, c.cmy)) << c.name;
    }
    // The range of visible tiles, still as the last case, the bottom right corner, left it.
    EXPECT_EQ(std::pair(GameScr::gssx, GameScr::gssxe), std::pair(22, 41));
    EXPECT_EQ(std::pair(GameScr::gssy, GameScr::gssye), std::pair(13, 22));
}

TEST_F(GameScreen, TheWorldIsPaintedUnderTheCameraAndBelowTheHud) {
    const auto shownAt = [](int x, int y) { return pixel(x * mGraphics::zoomLevel, y * mGraphics::zoomLevel); };
    // Read before the box is added, to compare the same pixel afterwards.
    const int portrait = shownAt(30, 30);
    // An exit with an extent is a black box.
    TileMap::vGo.addElement(makeRef<Waypoint>(1, GameScr::cmx, GameScr::cmy, GameScr::cmx + 150, GameScr::cmy + 130));
    tick();
    // The box spans 150 by 130 from the view's corner: x 140 is inside it, x 160 is not, and the
    // portrait at 30, 30 is drawn on top of it.
    EXPECT_EQ(shownAt(140, 125), 0);
    EXPECT_NE(shownAt(160, 125), 0);
    EXPECT_EQ(shownAt(30, 30), portrait);
}

TEST_F(GameScreen, TheTestNoticeComesEvery483Ticks) {
    const auto waiting = [] { return !GameScr::listInfoServer.empty(); };
    // The first notice only marks a starting point; the interval is measured from there to the
    // second.
    ASSERT_TRUE(tickUntil(waiting));
    const int first = GameCanvas::gameTick;
    GameScr::listInfoServer.removeAllElements();
    ASSERT_TRUE(tickUntil(waiting));
    EXPECT_EQ(GameCanvas::gameTick - first, 483);
}

TEST_F(GameScreen, FiveTextsFloatAtOnceAndEndAfterTheirRise) {
    // There are five slots, so the sixth text is dropped. The first rises 3 a tick and the others
    // 2.
    for (int i = 0; i < 6; ++i) GameScr::startFlyText(std::to_string(i), 400, 350, 0, i == 0 ? -3 : -2, i % 3);
    EXPECT_EQ(FlyText::slots.back().text, "4");
    tick(10);
    EXPECT_EQ(busyFlyTexts(), 5);
    // A text ends once it has risen more than 30: at 3 a tick that is 33 on the eleventh tick.
    tick();
    EXPECT_EQ(busyFlyTexts(), 4);
    tick(4);
    // Fifteen ticks at 2 make 30, from 350 up to 320, so the slower texts end on the next tick.
    EXPECT_EQ(FlyText::slots.back().y, 320);

    GameScr::startFlyText("late", 400, 350, 0, -2, GameScr::kFlyDamage);
    tick();
    EXPECT_EQ(busyFlyTexts(), 1);
    // The new text reuses the first slot, which was freed earliest.
    EXPECT_EQ(FlyText::slots.front().text, "late");
}

TEST_F(GameScreen, AChatLineGoesToItsChannel) {
    ChatTextField::gI()->isShow = true;
    screen()->onChatFromMe("", mResources::PUBLICCHAT[0]);
    // Neither an empty line nor an unknown channel sends anything, as the list below holds just
    // the two real lines. Public chat is channel 0 and global chat is 1.
    screen()->onChatFromMe("x", "somebody");
    EXPECT_FALSE(ChatTextField::gI()->isShow);
    screen()->onChatFromMe("a", mResources::PUBLICCHAT[0]);
    screen()->onChatFromMe("b", mResources::GLOBALCHAT[0]);
    EXPECT_EQ(SentMessages::take(Cmd::CHAT), (std::vector{bytes({0, 0, 1, 'a'}), bytes({1, 0, 1, 'b'})}));
}

TEST_F(GameScreen, AcceptingAnInvitationAnswersAndClosesTheDialog) {
    // Opens a question with the given command as its yes, runs it, and gives back all it sent. The
    // dialog has to close even when nothing is sent.
    const auto accept = [](const Ref<Command>& yes) {
        GameCanvas::startYesNoDlg("?", yes, makeRef<Command>("No", GameCanvas::instance, GameCanvas::ENDDLG));
        yes->performAction();
        EXPECT_FALSE(GameCanvas::currentDialog);
        return SentMessages::take();
    };
    Party::gI()->charId = 4;
    EXPECT_EQ(accept(screen()->cmdAcceptParty), (List{{Cmd::PARTY, bytes({1, 0, 4})}}));

    me()->idFriend = 5;
    EXPECT_EQ(accept(screen()->cmdComfirmFriend), (List{{Cmd::FRIEND, bytes({1, 0, 5})}}));
    // Reset after the answer, so the same request cannot be accepted twice.
    EXPECT_EQ(me()->idFriend, -1);

    EXPECT_EQ(accept(GameScr::cmdAcceptTrade), List{}) << "without a partner";
    me()->partnerTrade = addPlayer(6, 300);
    EXPECT_EQ(accept(GameScr::cmdAcceptTrade), (List{{Cmd::TRADE, bytes({1, 0, 6})}, {Cmd::GET_ITEM_INVENTORY, {}}}));
}

TEST_F(GameScreen, TheResetClosesPanelsAndInstallsTheSoftKeys) {
    // No soft key exists before the reset, so the captions below come from it.
    EXPECT_FALSE(screen()->left);
    GameCanvas::menu->showMenu = ChatTextField::gI()->isShow = GameScr::isPaintZone = true;
    screen()->resetButton();
    EXPECT_FALSE(GameCanvas::menu->showMenu || ChatTextField::gI()->isShow || GameScr::isPaintZone);
    EXPECT_EQ(screen()->left->caption, "Menu");
    EXPECT_EQ(screen()->right->caption, "Focus");
}

TEST_F(GameScreen, APopUpIsCentredAndNeverAboveTheCanvas) {
    GameScr::setPopupSize(175, 200);
    EXPECT_EQ(std::pair(GameScr::popupX, GameScr::popupY), std::pair(113, 10));
    // Height 200 leaves 10 above. Another 40 would move the top to -10, and it is held at 0.
    GameScr::setPopupSize(100, 240);
    EXPECT_EQ(GameScr::popupY, 0);
}

}  // namespace
