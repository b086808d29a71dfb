/*
 * Covers the shop window from the arrival of its menus to the purchase. The static ShopTables
 * stand in the middle: tests put menus and item lists there as the server's answers would, and the
 * window reads them and sends requests for lists it lacks. Menus have to be announced before the
 * window can open. Buying goes through a question, and only the answer sends a message, so tests
 * can change the selection or the list in between.
 */
#include <string>
#include <utility>

#include "platform/Keyboard.h"
#include "ui/Scroll.h"
#include "ui/input/TField.h"
#include "windows/WindowFixture.h"
#include "windows/shop/ShopMain.h"
#include "world/item/ItemTemplates.h"

namespace {

class ShopWindow : public WindowFixture {
protected:
    // The ids are not the positions.
    static constexpr int kWeapons = 7, kPotions = 3;

    // The two arrays run in parallel: a tab's position indexes both, and the id found there is
    // what messages and getItemList use.
    static void announceMenus() {
        ShopTables::idMenu = {kWeapons, kPotions};
        ShopTables::nameMenu = {"Weapons", "Potions"};
    }

    // Read afresh at each call, and null as long as the shop has not opened.
    static Ref<ShopMain> shop() { return iconBar()->shop; }

    // Four cells to a row, 34 pixels apart, with rows 50 apart: index 5 is column 1 of row 1, at
    // 71 and 114 from the window's corner.
    void tapCell(int index) { tap(shop()->x + 37 + index % 4 * 34, shop()->y + 64 + index / 4 * 50); }

    // Whether the part of the tab that reaches into the grid frame is seen.
    bool showsOverTheFrame(int tab) {
        const Ref<Command> button = shop()->cmdShop[tab];
        const Rect inside{shop()->x + 172, button->y + 6, 8, 12};
        tick();
        const auto shown = picture(inside);
        // The button is drawn once out of sight at -200. Its place is restored before the
        // comparison but without a tick, so the picture still shows the frame without it.
        const int x = std::exchange(button->x, -200);
        tick();
        button->x = x;
        return picture(inside) != shown;
    }
};

TEST_F(ShopWindow, StaysShutUntilTheMenusArrive) {
    // With no menus known, a list has nowhere to go and is dropped.
    ShopTables::getItemList(0, {kSword});
    EXPECT_EQ(ShopTables::itemshop.size(), 0);
    open(iconBar()->iconShop);
    EXPECT_FALSE(shop());
    EXPECT_THAT(dialogText(), testing::HasSubstr("not open"));
}

TEST_F(ShopWindow, TabsAskForAMissingListByItsId) {
    announceMenus();
    open(iconBar()->iconShop);
    // The shop is open but its first list has not come, so there is nothing to ask about.
    tap(*shop()->cmdMua);
    EXPECT_FALSE(GameCanvas::currentDialog);

    ShopTables::getItemList(kWeapons, {kSword});
    tap(*shop()->cmdShop[1]);
    EXPECT_EQ(ShopTables::indexidmenu, kWeapons) << "until the list arrives";
    ShopTables::getItemList(kPotions, {kManaPotion});
    // The tab is tapped again once its list is there. Two requests in all show that a list already
    // held is not asked for again.
    tap(*shop()->cmdShop[1]);
    EXPECT_EQ(ShopTables::indexidmenu, kPotions);
    EXPECT_EQ(SentMessages::take(Cmd::REQUEST_SHOP), (Payloads{bytes({kWeapons}), bytes({kPotions})}));

    tap(*iconBar()->cmdClose);
    expectBackInGame();
}

TEST_F(ShopWindow, OnlyTheCurrentTabStandsOverTheFrame) {
    announceMenus();
    open(iconBar()->iconShop);
    EXPECT_TRUE(showsOverTheFrame(0)) << "before its list arrives";
    EXPECT_FALSE(showsOverTheFrame(1));

    ShopTables::getItemList(kWeapons, {kSword});
    ShopTables::getItemList(kPotions, {kManaPotion});
    tap(*shop()->cmdShop[1]);
    EXPECT_FALSE(showsOverTheFrame(0));
    EXPECT_TRUE(showsOverTheFrame(1));
}

TEST_F(ShopWindow, YesBuysWhatTheQuestionNamed) {
    constexpr std::int16_t kUnknown = 999;
    announceMenus();
    // Too large for 32 bits, so the question shows whether the price is cut on its way to the
    // text.
    ItemTemplates::get(kSword)->gia = 5000000000;
    ShopTables::getItemList(kWeapons, {kManaPotion, kUnknown, kManaPotion, kManaPotion, kManaPotion, kSword});
    open(iconBar()->iconShop);
    // Cell 1 holds an item without a template, and cell 6 is one past the last of the six items.
    for (const int nothingToBuy : {1, 6}) {
        tapCell(nothingToBuy);
        tap(*shop()->cmdMua);
        EXPECT_EQ(dialogText(), "") << nothingToBuy;
    }

    tapCell(5);
    tap(*shop()->cmdMua);
    EXPECT_THAT(dialogText(), testing::AllOf(testing::HasSubstr("Sword"), testing::HasSubstr("5000000000?")));
    // Moves the selection under the open question; the answer must still buy cell 5, which the
    // question named.
    ShopMain::scrMain->selectedItem = 0;
    answerYes();
    EXPECT_EQ(SentMessages::take(Cmd::BUY_ITEM_FROM_SHOP), Payloads{bytes({kWeapons, 0, 5})});

    tapCell(0);
    tap(*shop()->cmdMua);
    // Cell 0 now holds a sword instead of the potion asked about, so a yes must not buy it.
    ShopTables::getItemList(kWeapons, {kSword});
    answerYes();
    EXPECT_EQ(SentMessages::take(Cmd::BUY_ITEM_FROM_SHOP), Payloads{}) << "the list has changed";
}

// The question is the player's own: the quantity's keyboard does not come back after it.
TEST_F(ShopWindow, ATapOnBuyEndsTheQuantityBeingTyped) {
    announceMenus();
    ShopTables::getItemList(kWeapons, {kSword});
    open(iconBar()->iconShop);
    tapCell(0);
    // The quantity field, over the buy button.
    tap(shop()->cmdMua->x + 10, shop()->cmdMua->y - 20);
    // Held here so that the field can still be examined after it has lost the focus.
    const Ref<TField> quantity = TField::currentTField;
    type("5");
    ASSERT_TRUE(Keyboard::current());
    tap(*shop()->cmdMua);
    answerYes();
    // Gives the keyboard a few frames in which it would return if the field still wanted it.
    tick(3);
    EXPECT_EQ(SentMessages::take(Cmd::BUY_ITEM_FROM_SHOP), Payloads{bytes({kWeapons, 0, 0})});
    EXPECT_FALSE(Keyboard::current());
    EXPECT_FALSE(quantity->isFocus);
    EXPECT_EQ(quantity->getText(), "5");
}

TEST_F(ShopWindow, TheNamePlateNamesTheMenuShown) {
    // Ids far from the positions, and ids that are the positions in another order.
    for (const Array<int>& ids : {Array<int>{kWeapons, kPotions}, Array<int>{1, 2, 0}}) {
        ShopTables::idMenu = ids;
        ShopTables::nameMenu = Array<std::string>(ids.size());
        for (int tab = 0; tab < ids.size(); ++tab) {
            ShopTables::nameMenu[tab] = "Menu " + std::to_string(tab);
            // All lists are supplied before opening, so a tap on a tab switches at once.
            ShopTables::getItemList(ids[tab], {kSword});
        }
        open(iconBar()->iconShop);
        const Rect here{shop()->x + 55, 20, 70, 24};
        for (int shown = 0; shown < ids.size(); ++shown) {
            tap(*shop()->cmdShop[shown]);
            const auto before = picture(here);
            for (int renamed = 0; renamed < ids.size(); ++renamed) {
                SCOPED_TRACE(testing::Message() << ids.size() << " menus, tab " << shown << ", renamed " << renamed);
                const std::string name = std::exchange(ShopTables::nameMenu[renamed], "Renamed");
                tick();
                // Renames one menu at a time: the plate may change only when the renamed menu is
                // the one shown.
                EXPECT_EQ(picture(here) != before, renamed == shown);
                ShopTables::nameMenu[renamed] = name;
            }
        }
        tap(*iconBar()->cmdClose);
    }
}

TEST_F(ShopWindow, AShorterListStaysScrolledUntilPulledBack) {
    announceMenus();
    // Twenty-four items make six rows, enough to scroll by more than one row of 50.
    ShopTables::getItemList(kWeapons, Array<std::int16_t>(24, kSword));
    ShopTables::getItemList(kPotions, {kManaPotion});
    open(iconBar()->iconShop);
    const Scroll& grid = *ShopMain::scrMain;
    const int x = shop()->x + 60, top = shop()->y + 60;
    drag(x, top + 140, x, top);
    tick(30);
    const int end = grid.cmy;
    ASSERT_GT(end, 50) << "the first row is out of view";

    tap(*shop()->cmdShop[1]);
    tick(30);
    // The single item of the new list lies above the view, and the scroller is not reset by the
    // change of tab. A short pull downwards then has to bring it the whole way back to 0.
    EXPECT_EQ(grid.cmy, end);
    drag(x, top, x, top + 40);
    EXPECT_TRUE(tickUntil([&] { return grid.cmy == 0; }, 60));
}

}  // namespace
