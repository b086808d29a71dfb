/*
 * Runs actions and dialogs of the game screen by calling their commands directly, without going
 * through taps. Each test starts an action by its id or its method, then checks the lock, dialog,
 * window or screen that results.
 */
#include <gmock/gmock.h>

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "support/WorldFixture.h"
#include "ui/Command.h"
#include "ui/dialog/InfoDlg.h"
#include "ui/dialog/Input2Dlg.h"
#include "world/map/TileMap.h"

namespace {

using DormantGameScreen = WorldFixture;

TEST_F(DormantGameScreen, OnlyAnotherZoneIsWaitedFor) {
    TileMap::zoneID = 2;
    // Neither a missing zone nor the current one, 2, may lock the input, for no answer would come
    // to release it. Opening the zone list is what lifts the lock.
    screen()->actionPerform(GameScr::kActionChangeZone, {});
    screen()->actionPerform(GameScr::kActionChangeZone, 2);
    EXPECT_FALSE(InfoDlg::isLock);
    screen()->actionPerform(GameScr::kActionChangeZone, 3);
    EXPECT_TRUE(InfoDlg::isLock);
    GameScr::openUIZone();
    EXPECT_FALSE(InfoDlg::isLock);
}

TEST_F(DormantGameScreen, TheTwoFormsShareOneDialogButNotTheirLimits) {
    const Ref<Input2Dlg> form = GameCanvas::input2Dlg;
    const auto answer = [&](const std::string& first, const std::string& second) {
        ASSERT_EQ(GameCanvas::currentDialog, form);
        // Typed key by key so that the field's own length limit applies.
        for (const char key : first) form->tfInput->keyPressed(key);
        form->tfInput2->setText(second);
        form->center->performAction();
    };
    screen()->actionPerform(GameScr::kActionChangePrivatePass, {});
    answer("1234567", "");
    // The password form stops at six characters, so the seventh is dropped.
    EXPECT_EQ(form->tfInput->getText(), "123456");

    screen()->doShowErrorInput();
    // Seven letters fit here, so the limit of six did not carry over. The form then opens again
    // for a second pair, and "noon" shows that its second field takes letters too.
    answer("prepaid", "50");
    answer("a1", "noon");
    EXPECT_FALSE(GameCanvas::currentDialog);
    EXPECT_THAT(screen()->errorReport, testing::ElementsAre("prepaid", "50", "a1", "noon"));
}

TEST_F(DormantGameScreen, AChatPopUpWithoutActionsCanBeClosed) {
    GameScr::showChatPopup("Hello", 0, {}, 0, {});
    GameCanvas::currentDialog->right->performAction();
    EXPECT_FALSE(GameCanvas::currentDialog);
}

TEST_F(DormantGameScreen, AWindowBelowGetsTheCloseButtonBack) {
    const Ref<MenuIcon> bar = iconBar();
    bar->iconMission->performAction();
    // Remembers where the button was and moves it away, so that its return to the corner can be
    // told from never having moved.
    const int corner = std::exchange(bar->cmdClose->x, 0);
    hud()->moveClose = true;
    bar->setPostCloseTab(MenuIcon::kQuests);
    EXPECT_EQ(bar->cmdClose->x, corner);
    EXPECT_FALSE(hud()->moveClose);
}

TEST_F(DormantGameScreen, ItCanOpenTheBagAndReturnToTheLoginScreen) {
    screen()->actionPerform(GameScr::kActionShowBag, {});
    EXPECT_TRUE(GameScr::isBag);
    screen()->perform(GameScr::kActionToLogin, {});
    // perform, unlike the calls above, is given the login action and must leave another screen
    // current.
    EXPECT_FALSE(GameScr::isCurrent());
}

}  // namespace
