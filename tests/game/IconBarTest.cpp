/*
 * Checks the icon bar along the bottom of the screen: when it hides, who owns a press that touches
 * it, and which windows its icons open and close. The bar shares its space with the movement pads
 * and the quick-slot buttons, so most of the care goes into presses that begin in one state of the
 * bar and end in another. Tests steer the clock to place the moment of hiding, then run frames and
 * look at what reacted. The flags for open windows are partly static, so closing has to reset them
 * as well as the windows themselves.
 */
#include "app/GameCanvas.h"
#include "core/mSystem.h"
#include "game/GameScr.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "game/hud/QShortQuest.h"
#include "graphics/Image.h"
#include "net/Cmd.h"
#include "platform/Clock.h"
#include "platform/Keyboard.h"
#include "support/SentMessages.h"
#include "support/WorldFixture.h"
#include "ui/Command.h"
#include "ui/RoomCommands.h"
#include "ui/dialog/Dialog.h"
#include "ui/menu/Menu.h"
#include "windows/character/MainTabNew.h"
#include "windows/character/TabBag.h"
#include "windows/character/TabScreenNew.h"
#include "windows/screens/FlagScreen.h"
#include "windows/screens/SettingScreen.h"
#include "windows/shop/ShopTables.h"
#include "windows/social/SubMenuContact.h"
#include "world/character/Char.h"
#include "world/monster/Mob.h"
#include "world/npc/Npc.h"

namespace {

// Every test starts with the bar shown and its countdown running.
class IconBar : public WorldFixture {
protected:
    void SetUp() override {
        // The base builds the world and its HUD first; showIconBar needs both.
        WorldFixture::SetUp();
        showIconBar();
    }

    // The bar hides at the first tick 11 s after it was shown.
    static void runClockToBeforeTheBarHides(int ms) {
        constexpr int kBarLifeMs = 11000;
        // Works from timestart, so it does not matter how long ago the bar was shown. Shown at
        // 5000 with the clock at 6000, an ms of 200 advances by 9800 to 15800. The target must
        // still lie ahead, or the step comes out negative.
        Clock::advance(hud()->timestart + kBarLifeMs - ms - mSystem::currentTimeMillis());
    }

    // Opening a window leaves traces in several places: static flags, the stack of tabs, the
    // chosen icon and one reference for each window. They are checked together because a close
    // that forgets one of them leaves the game half in a window.
    static bool isAnythingOpen() {
        const MenuIcon& bar = *iconBar();
        return MenuIcon::isShowTab || !MenuIcon::lastTab.empty() || bar.indexpICon != MenuIcon::kNone ||
               GameScr::isBag || bar.quest || bar.shop || bar.trade || bar.subMenu || bar.friend_ || bar.party ||
               bar.contact;
    }
};

TEST_F(IconBar, HidesOnATapElsewhereOrAfterElevenSeconds) {
    EXPECT_EQ(hud()->xMove, 0);
    tap(200, 100);
    // Twelve frames are enough for the whole slide from 0 to 55; other tests wait as long to have
    // the bar fully gone.
    tick(12);
    EXPECT_EQ(hud()->xMove, 55);

    hud()->bntCharBoard->performAction();
    Clock::advance(10999);
    // update() is called directly because a tick would move the clock too, and the limit is tested
    // to the millisecond: 10999 keeps the bar, 11000 closes it.
    hud()->update();
    EXPECT_FALSE(hud()->moveClose);
    Clock::advance(1);
    hud()->update();
    EXPECT_TRUE(hud()->moveClose);
}

// The bar's 10 s may run out while a finger is on it, or on where the pads come once it has gone.
TEST_F(IconBar, APressThatBeganOnTheBarIsNoControlsOnceItHides) {
    using Point = std::pair<int, int>;
    const auto centre = [](const Command& c) { return Point{c.x + c.w / 2, c.y + c.h / 2}; };
    // The door lies on the button pad's right arrow, the up arrow's place above the bar on free space.
    const Point door = centre(*iconBar()->iconLogout), nearDoor{door.first + 8, door.second};
    const Point contact = centre(*iconBar()->iconContact), attack = centre(*hud()->slotButton(0));
    const Point upArrow{GuiMain::xU, GuiMain::yU - 10};
    // A player who may not be attacked: the attack button opens the contact pop-up.
    me()->charFocus = addPlayer(5, kStartX + 30);
    // Three places for the moment of hiding: in the middle of a held press, at its release, or
    // just before it begins.
    enum Timing { kHidesWhileHeld, kLetGoAsItHides, kDownAsItSlidesAway };
    const struct {
        const char* name;
        Point down, up;
        Timing timing;
    } presses[] = {
        {"on the door, held as the bar hides", door, nearDoor, kHidesWhileHeld},
        {"on the bar, let go on the attack button", contact, attack, kHidesWhileHeld},
        {"on the bar, let go on the attack button as the bar hides", contact, attack, kLetGoAsItHides},
        {"on the door as the bar slides away", door, nearDoor, kDownAsItSlidesAway},
        {"above the bar where the up arrow comes", upArrow, upArrow, kHidesWhileHeld},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(press.name);
        // Each row leaves the bar hidden, so the next one shows it afresh; the first row uses the
        // bar from SetUp.
        if (hud()->moveClose) showIconBar();
        const int x = me()->cx, y = me()->cy;
        bool moved = false;
        // Looks at the hero before each frame, since a step that is undone by the end would not
        // show in the final position alone.
        beforeFrame = [&] { moved |= me()->cx != x || me()->cy != y; };
        switch (press.timing) {
            case kHidesWhileHeld:
                // Eight frames outlast the 200 ms left, so the bar hides while the finger is still
                // down.
                runClockToBeforeTheBarHides(200);
                pointerDown(press.down.first, press.down.second);
                tick(8);
                ASSERT_TRUE(hud()->moveClose);
                pointerMove(press.up.first, press.up.second);
                tick(5);
                pointerUp(press.up.first, press.up.second);
                break;
            case kLetGoAsItHides:
                // 300 ms leave room for the press and the move while the bar is shown; the clock
                // is then set again for the release. The input calls run frames of their own,
                // which is why the bar can be found closed right after pointerUp without a tick.
                runClockToBeforeTheBarHides(300);
                pointerDown(press.down.first, press.down.second);
                pointerMove(press.up.first, press.up.second);
                // The release comes in the frame after the last one with the bar shown.
                runClockToBeforeTheBarHides(35);
                pointerUp(press.up.first, press.up.second);
                ASSERT_TRUE(hud()->moveClose);
                break;
            case kDownAsItSlidesAway:
                runClockToBeforeTheBarHides(0);
                // After two frames the bar is closing but has not finished its slide, so the door
                // is still drawn near its place when the finger comes down.
                tick(2);
                ASSERT_TRUE(hud()->moveClose);
                pointerDown(press.down.first, press.down.second);
                pointerMove(press.up.first, press.up.second);
                tick(5);
                pointerUp(press.up.first, press.up.second);
                break;
        }
        tick(10);
        // The hook refers to locals of this pass, so it is dropped before they go.
        beforeFrame = nullptr;
        EXPECT_FALSE(moved) << "the pads took the press";
        // The door's question would be a dialog, and the attack button's answer the contact
        // pop-up; neither may come from a press that belonged to the bar.
        EXPECT_FALSE(GameCanvas::currentDialog);
        EXPECT_FALSE(iconBar()->contact);
        iconBar()->closeWindows();
    }
    // The counterpart to the rows above: with the bar gone, a fresh press on the right arrow must
    // move the hero. Without it, pads that never work would pass as well.
    const int x = me()->cx;
    pointerDown(GuiMain::xR, GuiMain::yR);
    tick(5);
    pointerUp(GuiMain::xR, GuiMain::yR);
    EXPECT_GT(me()->cx, x) << "the pads take a press of their own";
}

// The quick-slot buttons work while the bar is shown, but where it is drawn over them a press that began on it is
// the bar's: nothing under it takes it, nor anything it is let go over.
TEST_F(IconBar, APressBegunOnTheShownBarIsTheBarsWhereverItIsLetGo) {
    using Point = std::pair<int, int>;
    const auto centre = [](const Command& c) { return Point{c.x + c.w / 2, c.y + c.h / 2}; };
    const Command& attack = *hud()->slotButton(0);
    const int barTop = iconBar()->y;
    // Right of the friends icon, over the attack button and the fire zone.
    const Point wood{372, 222};
    // These checks tie the fixed point to the layout: should the icons or the button move, the
    // test stops here and does not go on to tap the wrong thing.
    ASSERT_GT(wood.first, iconBar()->iconContact->x + iconBar()->iconContact->w);
    ASSERT_LT(wood.second, attack.y + attack.h);
    // The attack button straddles the bar's top edge, so it gets one point on its free part and
    // one on the part the bar covers.
    const Point attackAbove{attack.x + attack.w / 2, attack.y + 5}, attackUnder{attack.x + attack.w / 2, barTop + 10};
    ASSERT_LT(attackAbove.second, barTop);
    // Left of the door, over the button pad's left arrow and a player who stands low in the picture.
    const Point lowPlayerSpot{30, 222};
    const Point key2 = centre(*hud()->slotButton(1)), key4 = centre(*hud()->slotButton(3));
    const Point shop = centre(*iconBar()->iconShop), chatBubble = centre(*hud()->btnChatMap);
    const Point potion = centre(*hud()->btnUseHp), questPanel = centre(*screen()->qShortQuest->bntOpen);

    const Ref<Npc> villager = addNpc(3, kStartX - 30);
    // Both without a fight flag, so the attack button opens the contact pop-up.
    const Ref<Char> player = addPlayer(5, kStartX + 30);
    const Ref<Mob> monster = addMonster(1, kStartX + 60);
    const Ref<Char> lowPlayer = addPlayer(6, GameScr::cmx + lowPlayerSpot.first);
    // Puts the player's feet 2 units above the bottom of the picture, so that its body is under
    // the bar at the tapped spot.
    lowPlayer->moveMainChar(lowPlayer->cx, GameScr::cmy + GameCanvas::h - 2);
    enum Aim { kVillager, kPlayer, kMonster };
    const char* const aimNames[] = {"the villager", "a player", "a monster"};
    const auto aimAt = [&](Aim aim) {
        // The attack button acts on what is in focus, so the old target has to go before the new
        // one is set.
        me()->clearAllFocus();
        if (aim == kVillager) me()->npcFocus = villager;
        if (aim == kPlayer) me()->charFocus = player;
        if (aim == kMonster) me()->mobFocus = monster;
    };
    bool questPanelShut = false;
    int startX = 0;
    // Names everything that reacted, joined by commas, so that an unexpected effect shows up in
    // the failure text. Taking the requests and messages empties their lists: call it once a row,
    // or the second call misses them.
    const auto whatActed = [&] {
        const struct {
            const char* name;
            bool acted;
        } effects[] = {
            {"villager's menu", GameCanvas::menu->showMenu},
            {"contact", iconBar()->contact != nullptr},
            {"attack", !roomServer.takeRequests(RoomCommands::ATTACK).empty()},
            {"walked", me()->cx != startX},
            {"low player's details asked", !SentMessages::take(Cmd::PLAYER_INFO).empty()},
            {"keyboard", Keyboard::current() != nullptr},
            {"notice", !GameCanvas::thongbao.empty()},
            {"box", GameCanvas::currentDialog != nullptr},
            {"quest panel", screen()->qShortQuest->moveClose != questPanelShut},
        };
        std::string acted;
        for (const auto& effect : effects) {
            if (effect.acted) acted += (acted.empty() ? "" : ", ") + std::string(effect.name);
        }
        return acted;
    };

    // In acted, an empty text means that nothing may react. barHides follows one pattern through
    // the rows: a tap, with down and up at the same point, hides the bar, while a press dragged
    // elsewhere leaves it shown.
    const struct {
        const char* name;
        Point down, up;
        Aim aim;
        const char* acted;
        bool barHides;
    } presses[] = {
        {"a tap on the wood over the attack button", wood, wood, kVillager, "", true},
        {"a tap on the wood over the attack button", wood, wood, kPlayer, "", true},
        {"a tap on the wood over the attack button", wood, wood, kMonster, "", true},
        {"a tap over the Key 2 slot", key2, key2, kVillager, "", true},
        {"a tap on the wood over a player", lowPlayerSpot, lowPlayerSpot, kMonster, "", true},
        {"from the shop icon to the attack button under the bar", shop, attackUnder, kVillager, "", false},
        {"from the shop icon to the attack button above the bar", shop, attackAbove, kPlayer, "", false},
        {"from the wood to the attack button above the bar", wood, attackAbove, kMonster, "", false},
        {"from the wood to the chat bubble", wood, chatBubble, kVillager, "", false},
        {"from the wood to the potion button", wood, potion, kVillager, "", false},
        {"from the wood to the quest panel's button", wood, questPanel, kVillager, "", false},
        {"a tap on the attack button above the bar", attackAbove, attackAbove, kVillager, "villager's menu", true},
        {"a tap on the attack button above the bar", attackAbove, attackAbove, kPlayer, "contact", true},
        {"a tap on the attack button above the bar", attackAbove, attackAbove, kMonster, "attack", true},
        {"from the attack button above the bar to its part under it", attackAbove, attackUnder, kVillager,
         "villager's menu", false},
        {"a tap on the Key 4 slot", key4, key4, kVillager, "villager's menu", true},
    };
    for (const auto& row : presses) {
        SCOPED_TRACE(row.name + std::string(", aimed at ") + aimNames[row.aim]);
        // A fresh bar, whose 10 s do not run out on the way.
        if (!hud()->moveClose) {
            // A dragged press leaves the bar up with part of its time spent. It is run out and
            // slid away in full first, so that showing it again starts a new countdown.
            runClockToBeforeTheBarHides(0);
            tick(12);
        }
        showIconBar();
        ASSERT_EQ(iconBar()->y, barTop);
        aimAt(row.aim);
        // Both are read after the bar is back and before the press, so that whatActed compares
        // against this row's own start.
        questPanelShut = screen()->qShortQuest->moveClose;
        startX = me()->cx;
        pointerDown(row.down.first, row.down.second);
        if (row.up != row.down) pointerMove(row.up.first, row.up.second);
        pointerUp(row.up.first, row.up.second);
        tick(3);
        EXPECT_EQ(whatActed(), row.acted);
        EXPECT_EQ(hud()->moveClose, row.barHides);

        // Whatever the row opened is closed again, or it would take the next row's press or be
        // reported as its effect.
        GameCanvas::menu->showMenu = false;
        iconBar()->closeWindows();
        GameCanvas::thongbao.clear();
        if (Keyboard::current()) press(HostKey::Escape);
        // Attacks on a monster come at most every half second.
        tick(20);
    }
}

TEST_F(IconBar, AWindowOverTheBarKeepsAPressThatOutlastsTheBar) {
    addBagItem(0, kSword);
    tap(*iconBar()->iconChar);
    const Rect bagTab = TabScreenNew::stripButton(TabScreenNew::kBagTab);
    tap(bagTab.x + bagTab.w / 2, bagTab.y + bagTab.h / 2);
    // Selects the sword in place 0, which gives the tab a button to use it with.
    tap(MainTabNew::xBegin + 10, MainTabNew::yBegin + 10);
    const Ref<Command> use = GameCanvas::AllInfo->getCurrentTab().as<TabBag>()->cmdSelect;
    ASSERT_GE(use->y, iconBar()->y) << "the button lies over the bar";
    // Drops what was sent on the way here, so that the count at the end covers this one press.
    SentMessages::take();

    runClockToBeforeTheBarHides(200);
    // The press starts on the window's button, not on the bar beneath it. So the bar's hiding must
    // not cancel it, unlike a press that began on the bar itself: the release still sends one item
    // message.
    pointerDown(use->x + use->w / 2, use->y + use->h / 2);
    tick(8);
    ASSERT_TRUE(hud()->moveClose);
    pointerUp(use->x + use->w / 2, use->y + use->h / 2);
    tick(3);
    EXPECT_EQ(SentMessages::take(Cmd::ITEM).size(), 1U);
}

TEST_F(IconBar, EachIconOpensItsWindowAndFireClosesIt) {
    // With no tabs known, the shop icon brings up a dialog in place of its window.
    ShopTables::idMenu = {0};
    ShopTables::nameMenu = ShopTables::dis = {"Potions"};
    const Ref<MenuIcon> bar = iconBar();
    for (const auto& icon : {bar->iconMission, bar->iconShop, bar->iconContact}) {
        SCOPED_TRACE(icon->idAction);
        tap(*icon);
        EXPECT_EQ(bar->indexpICon, icon->idAction);
        EXPECT_TRUE(MenuIcon::isShowTab);
        press(HostKey::Return);
        EXPECT_FALSE(isAnythingOpen());
    }
}

TEST_F(IconBar, TheOtherIconsLeadToScreensAndQuestions) {
    tap(*iconBar()->iconImprove);
    EXPECT_EQ(GameCanvas::currentScreen, SettingScreen::gI());
    // The settings replace the game screen, so it has to be resumed before the bar can be tapped
    // again; the same goes for the flag screen.
    screen()->resume();
    tap(*iconBar()->iconPK);
    EXPECT_EQ(GameCanvas::currentScreen, FlagScreen::gI());
    screen()->resume();

    tap(*iconBar()->iconShop);
    EXPECT_TRUE(GameCanvas::currentDialog) << "the shop's tabs have not arrived";
    EXPECT_FALSE(isAnythingOpen());
    GameCanvas::endDlg();

    tap(*iconBar()->iconLogout);
    // The left button confirms leaving, which drops the game screen. This has to come last, as the
    // bar goes with it.
    GameCanvas::currentDialog->left->performAction();
    EXPECT_FALSE(GameCanvas::gameScr);
}

TEST_F(IconBar, TheSubMenusWindowsKeepTapsFromTheWorld) {
    // Goes through pointers to members, so the same steps run for both entries. The submenu is
    // looked up anew in each pass, after the contact icon has opened it.
    for (const auto entry : {&SubMenuContact::iconSubFriend, &SubMenuContact::iconSubParty}) {
        tap(*iconBar()->iconContact);
        tap(*((*iconBar()->subMenu.as<SubMenuContact>()).*entry));
        EXPECT_TRUE(iconBar()->friend_ || iconBar()->party);
        EXPECT_TRUE(MenuIcon::isShowTab);
        tap(*iconBar()->cmdClose);
        EXPECT_FALSE(isAnythingOpen());
    }
}

TEST_F(IconBar, CloseDropsEveryWindowAndCancelsATrade) {
    const Ref<MenuIcon> bar = iconBar();
    bar->iconTrade->performAction();
    EXPECT_FALSE(isAnythingOpen()) << "no partner";

    me()->partnerTrade = addPlayer(6, 300);
    bar->iconTrade->performAction();
    bar->iconMission->performAction();
    bar->iconChar->performAction();
    EXPECT_TRUE(GameScr::isBag);
    // One close has to clear all three windows opened above, not just the topmost.
    bar->cmdClose->performAction();
    EXPECT_FALSE(isAnythingOpen());
    // The message ends in the partner's number, 6. It is the only one in the list, so opening the
    // trade sent nothing under this command.
    EXPECT_EQ(SentMessages::take(Cmd::TRADE), std::vector{bytes({4, 0, 6})});

    bar->iconTrade->performAction();
    // With the partner gone there is nobody to tell: the window must still close, but without a
    // message.
    me()->partnerTrade = nullptr;
    bar->cmdClose->performAction();
    EXPECT_FALSE(isAnythingOpen());
    EXPECT_TRUE(SentMessages::take(Cmd::TRADE).empty());
}

TEST_F(IconBar, TheDeadOpenNothingButCanCloseATrade) {
    me()->cHP = 0;
    me()->statusMe = Char::A_DEAD;
    tap(*iconBar()->iconMission);
    EXPECT_FALSE(isAnythingOpen());

    me()->partnerTrade = addPlayer(6, 300);
    // Run directly, the action opens the trade even for the dead; the tap on an icon is what gets
    // refused. The close button has to go on taking taps, or the dead would be stuck in the
    // window.
    iconBar()->iconTrade->performAction();
    ASSERT_TRUE(iconBar()->trade);
    tap(*iconBar()->cmdClose);
    EXPECT_FALSE(isAnythingOpen());
}

TEST_F(IconBar, TheCharacterWindowLeavesTheSharedCloseButtonAsItWas) {
    // Both values are tried, because a window that simply set the flag would agree with one of
    // them by chance.
    for (const bool shown : {true, false}) {
        iconBar()->paintButtonClose = shown;
        iconBar()->iconChar->performAction();
        EXPECT_TRUE(GameScr::isBag);
        EXPECT_EQ(iconBar()->paintButtonClose, shown);
        iconBar()->cmdClose->performAction();
    }
}

TEST_F(IconBar, TheCharacterIconLiesOverTheQuestIcon) {
    constexpr int kRed = 0xFF0000, kGreen = 0x00FF00, kWide = 80, kHigh = 20;
    const auto wide = [](int rgb) {
        // The picture holds two pixels for each canvas unit both ways: 80 by 20 units make 160 by
        // 40 pixels, which is the 4 * 80 * 20 = 6400 entries of the array.
        return makeRef<mBitmap>(Image::createRGBImage(Array<int>(4 * kWide * kHigh, rgb), 2 * kWide, 2 * kHigh, false));
    };
    const Ref<MenuIcon> bar = iconBar();
    // Both the plain and the focus picture are replaced, so the colour does not depend on which
    // one is painted.
    bar->iconMission->img = bar->iconMission->imgFocus = wide(kRed);
    bar->iconChar->img = bar->iconChar->imgFocus = wide(kGreen);
    tick();
    // Both pictures cover the space between the character icon's left edge and the quest icon's right edge.
    ASSERT_LT(bar->iconChar->x, bar->iconMission->x + kWide);
    // Green here means that the character icon is painted after the quest icon.
    EXPECT_EQ(pixel(2 * bar->iconChar->x + 2, 2 * (bar->iconMission->y + 5)), kGreen);
}

TEST_F(IconBar, ANewGameScreenInheritsNoOpenWindow) {
    tap(*iconBar()->iconMission);
    // isShowTab, lastTab and isBag are static and outlive the old screen, so making the new one
    // has to reset them.
    GameCanvas::gameScr = makeRef<GameScr>();
    EXPECT_FALSE(isAnythingOpen());
}

}  // namespace
