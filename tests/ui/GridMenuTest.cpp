/*
 * Runs the grid menu, the keyed list and the touch button, none of which the canvas drives here:
 * the stage's tick and paint hooks call them instead. Each test starts or builds a control, sends
 * pointer or key input and compares its selection and scroll afterwards. Tests of the list and the
 * button replace the tick hook, so the menu is then left alone.
 */
#include "ui/UiFixture.h"
#include "ui/dormant/ListNew.h"
#include "ui/dormant/Menu2.h"

namespace {

class GridMenuTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        for (int i = 1; i <= 8; ++i) items.addElement(command("Entry", i));
        stage->onTick = [this] {
            menu->updateMenu();
            menu->updateMenuKey();
        };
        stage->onPaint = [this](mGraphics& g) {
            if (menu->isShowMenu) menu->paintMenu(g);
        };
    }

    Ref<Menu2> menu = makeRef<Menu2>();
    mVector<Ref<Command>> items;
};

TEST_F(GridMenuTest, ATapOnTheStripSelectsAndClosesWithoutFiring) {
    menu->startAt({}, Menu2::kStrip, "", false, {});
    EXPECT_FALSE(menu->isShowMenu);
    menu->startAt(items, Menu2::kStrip, "", false, {});
    // Eight entries and the close cell take 540 of a width of 400, leaving 140 to scroll.
    // Unscrolled, the tap at 150 falls in cell 150 / 60 = 2.
    EXPECT_EQ(Menu2::cmxLim, 9 * 60 - GameCanvas::w) << "with its close cell";
    tap(150, menu->menuY + 5);
    tick(10);
    EXPECT_EQ(menu->menuSelectedItem, 2);
    EXPECT_FALSE(menu->isShowMenu);
    EXPECT_TRUE(stage->fired.empty());
}

TEST_F(GridMenuTest, TheListsKeysMoveTheSelectionAndTheFocusApart) {
    menu->startAt(items, Menu2::kCentre, "Title", true, mVector<std::string>({"One", "Two", "Three"}));
    EXPECT_EQ(menu->sizeMenu, 4);
    press(HostKey::Up);
    press(HostKey::Left);
    // Stepping back wraps each index within its own count: 7 of eight entries, 2 of three strings.
    EXPECT_EQ(menu->menuSelectedItem, 7);
    EXPECT_EQ(menu->SelectFocus, 2);
    EXPECT_EQ(Menu2::cmx, 4 * 32);
    press(HostKey::Return);
    EXPECT_FALSE(menu->isShowMenu);
}

TEST_F(GridMenuTest, AConversationRevealsItsWordsAndTheQuickBarWidens) {
    menu->startAt_NPC({}, "Chào bạn\nHello", 1, 0, false, 0);
    tick(6);
    EXPECT_FALSE(menu->runText.checkDlgStep());
    tick();
    EXPECT_TRUE(menu->runText.nextDlgStep());
    // The first call found the text complete and restarted it; this one only completes the running
    // text, so the check after it is true.
    EXPECT_FALSE(menu->runText.nextDlgStep()) << "it started again, and is now cut short";
    EXPECT_TRUE(menu->runText.checkDlgStep());

    menu->setAt_Quick();
    tick(2);
    EXPECT_EQ(menu->hShow, 80);
    tick(10);
    EXPECT_EQ(menu->hShow, 240);
}

TEST_F(GridMenuTest, TheKeyedListWrapsUpwardsOnly) {
    ListNew list(0, 0, 100, 100, 20, 10, 100);
    stage->onTick = [&] { list.updateMenu(); };
    press(HostKey::Up);
    press(HostKey::Down);
    // Up wraps from the first of ten rows to 9. Down then stays at 9, where wrapping would give 0.
    EXPECT_EQ(list.value, 9);
    EXPECT_EQ(list.cmx, 100);
}

TEST_F(GridMenuTest, ATouchButtonReachesBeyondItsBoxAndFollowsTheScroll) {
    iCommand button("Go", 1);
    button.setPos(100, 200, nullptr, "Go");
    stage->onTick = [&] { button.updatePointer(0, 100); };
    // A button at y 200 under a scroll of 100 is met at 100 on the screen. Sideways, 38 from its x
    // still holds it and 39 lets it go.
    pointerDown(100 + 35 + 3, 100);
    EXPECT_EQ(button.frameCmd, 1);
    pointerMove(100 + 35 + 4, 100);
    EXPECT_EQ(button.frameCmd, 0);
}

}  // namespace
