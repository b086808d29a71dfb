/*
 * Exercises the shared menu in its two forms, a scrolling row of entries and a panel with a
 * speaker's words. A choice in the row is not fired at once: the row leaves first and the action
 * follows, so the tests wait in ticks before reading what the stage received. The menu object
 * outlives each showing, and several tests cut one short to prove that a pending choice, press or
 * fling does not reach the next.
 */
#include "ui/menu/Menu.h"

#include "platform/Clock.h"
#include "support/SentMessages.h"
#include "ui/UiFixture.h"
#include "world/npc/Npc.h"

namespace {

class MenuTest : public UiFixture {
protected:
    static Ref<Menu> menu() { return GameCanvas::menu; }

    // Their actions run from 1.
    mVector<Ref<Command>> entries(int count, const std::string& caption = "Entry") const {
        mVector<Ref<Command>> list;
        for (int i = 1; i <= count; ++i) list.addElement(command(caption, i));
        return list;
    }
    // Waits for the row to come to rest, since input is not taken before that. The assertion
    // inside ends only this helper, not the test that called it.
    void open(int count) {
        menu()->startAt(entries(count));
        ASSERT_TRUE(tickUntil([] { return !menu()->isScrolling(); }));
    }
    // False means the menu was still up after 40 ticks, which some tests expect.
    bool closes() {
        return tickUntil([] { return !menu()->showMenu; }, 40);
    }

    static constexpr int kRowY = 225;
};

TEST_F(MenuTest, ATapFiresItsEntryAfterTheRowHasLeft) {
    open(3);
    // The row is centred: three entries of 64 make 192, and (400 - 192) / 2 = 104.
    EXPECT_EQ(menu()->menuX, 104);
    EXPECT_EQ(menu()->menuY, 214);
    menu()->startAt(entries(5));
    EXPECT_EQ(menu()->menuItems.size(), 3) << "a second start is dropped";

    // The action itself starts a new menu, so the closing of the first one must be over before the
    // action runs, or it would shut the sub-menu too.
    stage->onAction = [&] { menu()->startAt(entries(1)); };
    tap(GameCanvas::hw, kRowY);
    EXPECT_TRUE(stage->fired.empty());
    ASSERT_TRUE(tickUntil([&] { return !stage->fired.empty(); }));
    EXPECT_EQ(stage->fired, Actions{2});
    EXPECT_TRUE(menu()->showMenu) << "the entry may open a sub-menu";
    EXPECT_EQ(menu()->menuItems.size(), 1);
}

TEST_F(MenuTest, KeysWrapAroundAndScrollTheRow) {
    menu()->startAt(entries(7));
    // Held down rather than pressed, because the row is still moving in and takes the key only
    // once it rests.
    keyDown(HostKey::Left);
    ASSERT_TRUE(tickUntil([] { return menu()->menuSelectedItem == 6; })) << "a key waits for the row to rest";
    keyUp(HostKey::Left);
    // Seven entries of 64 make 448, which is 48 more than the screen; the last one needs the full
    // scroll.
    EXPECT_EQ(Menu::cmx, 48);
    press(HostKey::Right);
    EXPECT_EQ(Menu::cmx, 0);
    press(HostKey::Return);
    ASSERT_TRUE(closes());
    EXPECT_EQ(stage->fired, Actions{1});
}

TEST_F(MenuTest, ADragScrollsAndALongPressChooses) {
    open(10);
    drag(300, kRowY, 100, kRowY);
    tick(40);
    EXPECT_EQ(Menu::cmx, Menu::cmxLim);
    // With ten entries the scroll limit is 640 - 400 = 240, so the pointer is at 630 in the row:
    // index 630 / 64 = 9, whose action is 10.
    pointerDown(390, kRowY);
    tick(6);
    pointerUp(390, kRowY);
    ASSERT_TRUE(closes());
    EXPECT_EQ(stage->fired, Actions{10});
}

TEST_F(MenuTest, LeavingWithoutAChoiceFiresNothing) {
    open(3);
    press(HostKey::Return);
    EXPECT_FALSE(closes()) << "nothing is highlighted";
    tap(10, 10);
    EXPECT_TRUE(closes());

    open(3);
    menu()->disableClose = true;
    // An entry is now highlighted, so the checks below also show that neither the tap outside nor
    // F2 fires it.
    press(HostKey::Right);
    tap(10, 10);
    EXPECT_FALSE(closes());
    press(HostKey::F2);
    EXPECT_FALSE(menu()->showMenu);
    EXPECT_TRUE(stage->fired.empty());
}

TEST_F(MenuTest, AChoiceCutShortDoesNotCarryIntoTheNextMenu) {
    open(1);
    tap(GameCanvas::hw, kRowY);
    // The tap has chosen an entry that has not fired yet. If that choice survived, the next menu
    // would close by itself.
    menu()->showMenu = false;
    open(1);
    press(HostKey::Right);
    EXPECT_FALSE(closes());
}

TEST_F(MenuTest, APressOrAFlingCutShortDoesNotCarryIntoTheNextMenu) {
    open(10);
    pointerDown(300, kRowY);
    tick();
    menu()->showMenu = false;
    // The finger lifts while no menu is shown, so the menu never sees this release and must forget
    // the press when it starts again.
    pointerUp(300, kRowY);
    open(10);
    tap(10, 10);
    EXPECT_TRUE(closes()) << "a tap outside the row";

    open(10);
    drag(300, kRowY, 100, kRowY);
    menu()->showMenu = false;
    open(10);
    tick(40);
    EXPECT_EQ(Menu::cmx, 0);
    EXPECT_TRUE(stage->fired.empty());
}

TEST_F(MenuTest, ThePanelsButtonFiresAndATapOutsideOnlyCloses) {
    menu()->startAtNPC(entries(1, "Accept"), nullptr, "Hello");
    tap(60, 200);
    EXPECT_TRUE(menu()->showMenu) << "a tap on the words";
    tap(*menu()->next);
    EXPECT_FALSE(menu()->showMenu);

    menu()->startAtNPC(entries(1, "OK"), nullptr, "Hello");
    // The earlier panel had a button here, so starting with this caption has to clear it as well
    // as not make one.
    EXPECT_FALSE(menu()->next);
    tap(10, 10);
    EXPECT_FALSE(menu()->showMenu);
    EXPECT_EQ(stage->fired, Actions{1});
}

TEST_F(MenuTest, ThePanelRisesOnlyForWordsThatWouldBeHidden) {
    const std::string wide(40, 'm');
    const struct {
        std::string caption, words;
        bool rises;
    } cases[] = {
        {"Accept", "Hello\nthere", false}, {"", wide, false}, {"Accept", wide, true}, {"", "1\n2\n3\n4", true}};
    for (const auto& c : cases) {
        menu()->startAtNPC(entries(1, c.caption), nullptr, c.words);
        EXPECT_EQ(menu()->menuYNPC < 190, c.rises) << c.words;
        // The button keeps its height in every case; only the panel's top moves up, below 190, to
        // uncover the words.
        EXPECT_EQ(menu()->next->y, 205);
        menu()->doCloseMenu();
    }
}

TEST_F(MenuTest, APanelWithoutEntriesTakesKeysAndClosesByItsArrow) {
    menu()->startAtNPC({}, nullptr, "Hello");
    EXPECT_FALSE(menu()->isScrolling());
    press(HostKey::Down);
    press(HostKey::Return);
    tap(menu()->next->x + 5, menu()->next->y + 5);
    EXPECT_FALSE(menu()->showMenu);
}

TEST_F(MenuTest, AMissingPortraitIsRequestedEveryFiveSeconds) {
    const Ref<Npc> npc = makeRef<Npc>(0, 0, 0, 0);
    npc->template_ = makeRef<NpcTemplate>();
    npc->template_->idavatar = 999;
    menu()->startAtNPC({}, npc, "Hello");
    // Ten ticks without the picture may send one request, not ten. Moving the clock on by 5000 ms
    // then allows exactly one more.
    tick(10);
    EXPECT_EQ(SentMessages::take(Cmd::REQUEST_IMAGE), std::vector{bytes({0, 0, 0, 0x52, 0x07})});
    Clock::advance(5000);
    tick(10);
    EXPECT_EQ(SentMessages::take(Cmd::REQUEST_IMAGE).size(), 1U);
}

}  // namespace
