#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "graphics/Image.h"
#include "net/Cmd.h"
#include "platform/Clock.h"
#include "support/SentMessages.h"
#include "support/WorldFixture.h"
#include "ui/Command.h"
#include "ui/dialog/Dialog.h"
#include "windows/screens/FlagScreen.h"
#include "windows/screens/SettingScreen.h"
#include "windows/shop/ShopTables.h"
#include "windows/social/SubMenuContact.h"
#include "world/character/Char.h"

namespace {

class IconBar : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        showIconBar();
    }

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
    tick(12);
    EXPECT_EQ(hud()->xMove, 55);

    hud()->bntCharBoard->performAction();
    Clock::advance(10999);
    hud()->update();
    EXPECT_FALSE(hud()->moveClose);
    Clock::advance(1);
    hud()->update();
    EXPECT_TRUE(hud()->moveClose);
}

TEST_F(IconBar, EachIconOpensItsWindowAndFireClosesIt) {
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
    screen()->resume();
    tap(*iconBar()->iconPK);
    EXPECT_EQ(GameCanvas::currentScreen, FlagScreen::gI());
    screen()->resume();

    tap(*iconBar()->iconShop);
    EXPECT_TRUE(GameCanvas::currentDialog) << "the shop's tabs have not arrived";
    EXPECT_FALSE(isAnythingOpen());
    GameCanvas::endDlg();

    tap(*iconBar()->iconLogout);
    GameCanvas::currentDialog->left->performAction();
    EXPECT_FALSE(GameCanvas::gameScr);
}

TEST_F(IconBar, TheSubMenusWindowsKeepTapsFromTheWorld) {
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
    bar->cmdClose->performAction();
    EXPECT_FALSE(isAnythingOpen());
    EXPECT_EQ(SentMessages::take(Cmd::TRADE), std::vector{bytes({4, 0, 6})});

    bar->iconTrade->performAction();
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
    iconBar()->iconTrade->performAction();
    ASSERT_TRUE(iconBar()->trade);
    tap(*iconBar()->cmdClose);
    EXPECT_FALSE(isAnythingOpen());
}

TEST_F(IconBar, TheCharacterWindowLeavesTheSharedCloseButtonAsItWas) {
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
        return makeRef<mBitmap>(Image::createRGBImage(Array<int>(4 * kWide * kHigh, rgb), 2 * kWide, 2 * kHigh, false));
    };
    const Ref<MenuIcon> bar = iconBar();
    bar->iconMission->img = bar->iconMission->imgFocus = wide(kRed);
    bar->iconChar->img = bar->iconChar->imgFocus = wide(kGreen);
    tick();
    // Both pictures cover the space between the character icon's left edge and the quest icon's right edge.
    ASSERT_LT(bar->iconChar->x, bar->iconMission->x + kWide);
    EXPECT_EQ(pixel(2 * bar->iconChar->x + 2, 2 * (bar->iconMission->y + 5)), kGreen);
}

TEST_F(IconBar, ANewGameScreenInheritsNoOpenWindow) {
    tap(*iconBar()->iconMission);
    GameCanvas::gameScr = makeRef<GameScr>();
    EXPECT_FALSE(isAnythingOpen());
}

}  // namespace
