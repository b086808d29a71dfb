/*
 * Opens the character window from the icon bar, works its tabs with taps and keys, and compares
 * either the bytes of the requests sent or the pixels drawn. A test usually fills the bag, the
 * worn items or the skill templates, opens a tab through openTab(), acts, and then takes the
 * messages collected since. The player, the skill templates and the selected skill are reached
 * through shared state, so a change made after a tab is open still affects what its buttons do.
 * Questions are answered with answerYes(), and the request is expected only after that.
 */
#include <algorithm>
#include <limits>

#include "game/QuickSlot.h"
#include "platform/Keyboard.h"
#include "ui/Paint.h"
#include "ui/input/TField.h"
#include "ui/menu/Menu.h"
#include "windows/WindowFixture.h"
#include "windows/character/TabBag.h"
#include "windows/character/TabInfoChar.h"
#include "windows/character/TabMySeftNew.h"
#include "windows/character/TabScreenNew.h"
#include "windows/character/TabSkill.h"
#include "world/item/Item.h"
#include "world/item/ItemTemplates.h"
#include "world/skill/SkillTemplates.h"

namespace {

class CharacterWindow : public WindowFixture {
protected:
    // Goes the player's way: the icon first, then the button on the strip. The messages sent by
    // opening are thrown away, so that a later take() holds only what the test caused. Callers
    // that visit every tab ask for the common MainTabNew.
    template <class Tab>
    Ref<Tab> openTab(int index) {
        open(iconBar()->iconChar);
        tap(TabScreenNew::stripButton(index));
        SentMessages::take();
        return GameCanvas::AllInfo->getCurrentTab().as<Tab>();
    }

    // Five cells to a row, each 28 pixels square. Index 7 is column 2 of row 1, so it starts 56 to
    // the right of and 28 below the grid's origin.
    static Rect bagCell(int index) {
        return {MainTabNew::xBegin + index % 5 * 28, MainTabNew::yBegin + index / 5 * 28, 28, 28};
    }
};

TEST_F(CharacterWindow, EveryTabShowsWithoutDataAndClosesByButtonOrKey) {
    me()->arrItemBag.clear();
    me()->cClass = 99;
    GameScr::currentCharViewInfo = nullptr;
    SkillTemplates::hSkilltemplate.clear();
    for (int tab = 0; tab < TabScreenNew::kTabCount; ++tab) {
        SCOPED_TRACE(tab);
        openTab<MainTabNew>(tab);
        // The same spot is tapped on every tab, whatever that tab shows there, and the window must
        // survive it with nothing to display.
        tap(bagCell(7));
        ASSERT_TRUE(GameScr::isBag);
        press(HostKey::F2);
        expectBackInGame();

        // Opened by the icon alone, without a tap on the strip, so the tab that shows is the one
        // remembered from before the window was closed.
        open(iconBar()->iconChar);
        EXPECT_EQ(GameCanvas::AllInfo->selectTab, tab);
        tap(*GameCanvas::AllInfo->cmdClose);
        expectBackInGame();
    }
}

TEST_F(CharacterWindow, OnlyTheCurrentStripButtonStandsOverTheFrame) {
    for (int current = 0; current < TabScreenNew::kTabCount; ++current) {
        openTab<MainTabNew>(current);
        for (int tab = 0; tab < TabScreenNew::kTabCount; ++tab) {
            const Rect button = TabScreenNew::stripButton(tab);
            // Where the button reaches into the frame.
            const auto overlap = picture({button.x + 3, button.y + 6, 2, 12});
            // The strip button is covered if each of the sampled pixels has the plain background
            // colour of the frame.
            const bool hidden = std::ranges::all_of(overlap, [](int c) { return c == Paint::COLORBACKGROUND; });
            EXPECT_EQ(hidden, tab != current) << current << " " << tab;
        }
        press(HostKey::F2);
    }
}

TEST_F(CharacterWindow, KeysStopAtTheEndTabs) {
    for (const int end : {TabScreenNew::kBagTab, TabScreenNew::kSkillTab}) {
        GameCanvas::AllInfo->selectTab = end;
        // At the first tab the key that would step before it is held, at the last the key that
        // would step past it. updatekey() is called directly, so no tick comes between the key and
        // the check.
        GameCanvas::keyHold[end == TabScreenNew::kBagTab ? KeyIndex::kUp : KeyIndex::kDown] = true;
        GameCanvas::AllInfo->updatekey();
        EXPECT_EQ(GameCanvas::AllInfo->selectTab, end);
    }
}

TEST_F(CharacterWindow, TheFireKeyUsesTheSelectedItemOnce) {
    addBagItem(7, kHealthPotion, 3);
    const auto bag = openTab<TabBag>(TabScreenNew::kBagTab);
    tap(bagCell(7));
    // Three potions would be enough for a second use, but two presses in a row must send a single
    // request.
    press(HostKey::Return);
    press(HostKey::Return);
    EXPECT_EQ(SentMessages::take(Cmd::ITEM), Payloads{bytes({Item::UI_BAG, kHealthPotion})});

    // Cell 8 holds nothing, so the use button has no item to name; it sends no message and leaves
    // the window open.
    tap(bagCell(8));
    tap(*bag->cmdSelect);
    EXPECT_EQ(SentMessages::take(), SentMessages::List{}) << "an empty cell";
    EXPECT_TRUE(GameScr::isBag);
}

TEST_F(CharacterWindow, YesSellsOrDiscardsWhatTheQuestionNamed) {
    const auto bag = openTab<TabBag>(TabScreenNew::kBagTab);
    // The potion in cell 1 is there to be picked by mistake once the selection moves.
    addBagItem(1, kManaPotion);
    for (const auto& [button, command] :
         {std::pair{bag->cmdSale, Cmd::SELL_ITEM}, {bag->cmdXoaItem, Cmd::GIVEUP_ITEM}}) {
        addBagItem(0, kSword);
        tap(bagCell(0));
        tap(*button);
        EXPECT_THAT(dialogText(), testing::HasSubstr("Sword"));
        // Moves the selection while the question is open. The answer must still concern the sword
        // that was asked about, not the potion in cell 1.
        bag->idSelect = 1;
        answerYes();
        EXPECT_EQ(SentMessages::take(command), Payloads{bytes({kSword})});

        tap(bagCell(0));
        tap(*button);
        // The newcomer sits in the same cell and even carries the sword's item id, so comparing
        // the cell or the id alone would let the answer through.
        addBagItem(0, kHealthPotion)->itemId = kSword;
        answerYes();
        EXPECT_EQ(SentMessages::take(command), Payloads{}) << "another item has taken its place";
    }
}

TEST_F(CharacterWindow, TheBagUnderAQuestionTakesNoTap) {
    addBagItem(7, kHealthPotion, 3);
    const auto bag = openTab<TabBag>(TabScreenNew::kBagTab);
    tap(bagCell(7));
    tap(*bag->cmdSale);
    const std::string question = dialogText();
    ASSERT_FALSE(question.empty());
    // Below the drawn box, and still within its tap area.
    tap(*bag->cmdXoaItem);
    // Had the discard button taken the tap, its own question would have replaced this one.
    EXPECT_EQ(dialogText(), question);
    tap(bag->cmdSelect->x + bag->cmdSelect->w - 5, bag->cmdSelect->y + bag->cmdSelect->h / 2);
    EXPECT_EQ(dialogText(), question);
    EXPECT_EQ(SentMessages::take(), SentMessages::List{});
    // The ignored taps have not disturbed the question either: yes still sells the potion.
    answerYes();
    EXPECT_EQ(SentMessages::take(Cmd::SELL_ITEM), Payloads{bytes({kHealthPotion})});
}

TEST_F(CharacterWindow, AnOversizedBagStillShowsItsButtons) {
    addBagItem(0, kSword);
    const Ref<Command> use = openTab<TabBag>(TabScreenNew::kBagTab)->cmdSelect;
    // Five pixels are left out on each side, so that only the inside of the button is compared.
    const Rect button{use->x + 5, use->y + 5, use->w - 10, use->h - 10};
    // Taken before a cell is selected, while the button is not drawn.
    const auto hidden = picture(button);
    // 35 entries make seven rows of five.
    me()->arrItemBag.resize(35);
    tap(bagCell(0));
    EXPECT_NE(picture(button), hidden);
}

TEST_F(CharacterWindow, TheSelectionCornersLeaveTheCountInView) {
    addBagItem(7, kHealthPotion, 5);
    openTab<TabBag>(TabScreenNew::kBagTab);
    const Rect cell = bagCell(7);
    // The count's digits, written at the bottom right of the cell.
    const Rect count{cell.x + 19, cell.y + 21, 6, 6};
    // The reference is taken before the tap, since the corners appear only with the selection.
    const auto unselected = picture(count);
    tap(cell);
    // The corners pulse through three steps of four ticks.
    for (int frame = 0; frame < 12; ++frame) {
        tick();
        EXPECT_TRUE(picture(count) == unselected) << frame;
    }
}

TEST_F(CharacterWindow, TakeOffNamesTheWornItemButSparesACoat) {
    me()->arrItemBody.resize(10);
    addItemTemplate(9, Item::TYPE_AO, "Coat", 23);
    // Slot 7 wears a sword and slot 1 a coat. Slot 3 stays empty and is tapped later all the same.
    for (const auto& [slot, kind] : {std::pair<int, int>{7, kSword}, {1, 9}}) {
        const auto item = me()->arrItemBody[slot] = makeRef<Item>();
        item->itemId = slot;
        item->template_ = ItemTemplates::get(kind);
    }
    const auto tab = openTab<TabMySeftNew>(TabScreenNew::kEquipmentTab);
    for (const int slot : {7, 1, 3}) {
        // Slots are laid out like bag cells, five to a row, so slot 7 lies in column 2 of row 1.
        tap(Rect{TabMySeftNew::xBGHuman + slot % 5 * 28, tab->yCells() + slot / 5 * 28, 28, 28});
        tap(*tab->cmdGo);
    }
    // Three taps on the button leave one request: the coat and the empty slot send nothing.
    EXPECT_EQ(SentMessages::take(Cmd::TAKE_OFF_), Payloads{bytes({7})});
}

TEST(ExperienceTube, StaysWithinItsPicture) {
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    // With 70 rows, 50 of 100 fills 35. Exact proportion would give 5 of 100 only 3 rows, yet 7
    // are expected. Too much experience stops at 70, while a negative amount or a need of zero
    // gives 0. In the last case multiplying by 70 first would overflow 64 bits, and a tube just
    // short of full must show 69.
    const struct {
        std::int64_t experience, needed;
        int rows;
    } cases[] = {{0, 100, 0},    {5, 100, 7},  {50, 100, 35}, {100, 100, 70},
                 {900, 100, 70}, {-5, 100, 0}, {5, 0, 0},     {most - 1000, most, 69}};
    for (const auto& c : cases) EXPECT_EQ(TabMySeftNew::tubeFill(c.experience, c.needed, 70), c.rows) << c.experience;
}

TEST_F(CharacterWindow, PointsGoToTheTappedGateOnly) {
    const auto tab = openTab<TabInfoChar>(TabScreenNew::kInfoTab);
    const Ref<TField> field = tab->tfPoint;
    // Gates are counted from zero in the request, so the fourth is sent as 3.
    const Rect fourthGate{193, 183, 20, 20}, box{field->x, field->y, field->width, field->height};
    tap(fourthGate);
    EXPECT_TRUE(field->isFocus);
    EXPECT_FALSE(Keyboard::current()) << "the gate only focuses the field";
    tap(box);
    ASSERT_TRUE(Keyboard::current());
    enter("12");
    // An accepted entry empties the field, unlike the refused ones below.
    EXPECT_EQ(field->getText(), "");

    // Nothing at all, a number above the 65535 that two bytes can hold, and no number. The gate is
    // tapped anew in each round because an entry uses up the choice.
    for (const char* text : {"", "70000", "abc"}) {
        tap(fourthGate);
        tap(box);
        enter(text);
        EXPECT_EQ(field->getText(), text) << "a refused entry stays in the field";
    }

    field->setText("");
    // No gate has been tapped since the last entry, so the 5 goes nowhere. The one request is that
    // for 12, whose amount is sent in two bytes as 0 and 12.
    tap(box);
    enter("5");
    EXPECT_EQ(SentMessages::take(Cmd::ADD_BASE_POINT), Payloads{bytes({1, 3, 0, 12})});
}

TEST_F(CharacterWindow, SkillButtonsFollowTheLevel) {
    const auto skill = SkillTemplates::get(kFireBolt);
    skill->khoitaoLevel(3);
    // Level -1 marks a skill that has not been learned.
    skill->level = -1;
    const auto tab = openTab<TabSkill>(TabScreenNew::kSkillTab);
    tap(TabSkill::cell(kFireBolt));
    tap(TabSkill::cell(9));
    EXPECT_EQ(TabSkill::skillIndex, skill) << "an empty cell selects nothing";

    tap(*tab->cmdKhaiMo);
    skill->level = 0;
    tap(*tab->cmdNangCap);
    skill->level = 2;
    tap(*tab->cmdNangCap);
    // The first byte is 0 for learning and 1 for an upgrade, and the skill's id comes last. The
    // two upgrade taps, at levels 0 and 2, yield one request between them.
    EXPECT_EQ(SentMessages::take(Cmd::CHAR_SKILL_STUDIED),
              (Payloads{bytes({0, 0, 0, 0, kFireBolt}), bytes({1, 0, 0, 0, kFireBolt})}));
    // The preview plays, and plays again.
    tick(120);
}

// A new game screen shows the first skill again, whatever was chosen before.
TEST_F(CharacterWindow, TheFirstSkillOffersWhatATapOnItsButtonDoes) {
    // The two skills get different levels so that buttons left over from the earlier choice would
    // differ from the right ones. The learning case comes first because the other ends with the
    // slot menu open.
    const struct {
        int firstLevel, levelChosenBefore;
        bool learns;
    } cases[] = {{-1, 0, true}, {0, -1, false}};
    const auto tab = openTab<TabSkill>(TabScreenNew::kSkillTab);
    const Ref<Command> middle = tab->cmdKhaiMo;
    // Three button widths, with the middle button at the centre.
    const Rect row{middle->x - middle->w, middle->y, 3 * middle->w, middle->h};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstLevel);
        SkillTemplates::get(kSlash)->level = c.firstLevel;
        SkillTemplates::get(kFireBolt)->level = c.levelChosenBefore;
        tap(TabSkill::cell(kFireBolt));
        // Building a second tab sets the shared skillIndex back to the first skill, while the tab
        // on screen stays the old one and must follow.
        const TabSkill madeByANewGameScreen("Kỹ năng");
        ASSERT_EQ(TabSkill::skillIndex, SkillTemplates::get(kSlash));
        tick();
        const auto shown = picture(row);
        tap(TabSkill::cell(kSlash));
        EXPECT_TRUE(picture(row) == shown) << "the buttons of the skill when chosen from the grid";

        // The same button learns a skill at level -1 and opens the slot menu once it is learned.
        tap(*middle);
        tick(20);
        EXPECT_EQ(GameCanvas::menu->showMenu, !c.learns);
        EXPECT_EQ(SentMessages::take(Cmd::CHAR_SKILL_STUDIED),
                  c.learns ? Payloads{bytes({0, 0, 0, 0, kSlash})} : Payloads{});
    }
}

TEST_F(CharacterWindow, TheSlotMenuAssignsASkillWithoutPressingTheButtonsUnderIt) {
    SkillTemplates::get(kFireBolt)->khoitaoLevel(3);
    const auto tab = openTab<TabSkill>(TabScreenNew::kSkillTab);
    tap(TabSkill::cell(kFireBolt));
    tap(*tab->cmdGan);
    tick(20);
    const Ref<Menu> menu = GameCanvas::menu;
    ASSERT_TRUE(menu->showMenu);
    // The middle of the fifth entry, index 4, at a height two pixels above the lower edge of the
    // upgrade button, so that menu and button both lie under the tap.
    tap(menu->menuX + 4 * menu->menuW + menu->menuW / 2, tab->cmdNangCap->y + tab->cmdNangCap->h - 2);
    // The choice takes effect some ticks after the tap, hence the wait of up to 60.
    ASSERT_TRUE(tickUntil([] { return me()->mQuickslot[4]->idSkill == kFireBolt; }, 60));
    EXPECT_EQ(QuickSlot::idSkillGan[4], kFireBolt) << "saved";
    EXPECT_EQ(SentMessages::take(), SentMessages::List{});
}

TEST_F(CharacterWindow, TheTapThatShutsTheSlotMenuPressesNothingUnderIt) {
    SkillTemplates::get(kFireBolt)->khoitaoLevel(3);
    const auto tab = openTab<TabSkill>(TabScreenNew::kSkillTab);
    tap(TabSkill::cell(kFireBolt));
    const auto area = [](const Ref<Command>& button) { return Rect{button->x, button->y, button->w, button->h}; };
    // Each thing under the tap would leave its own trace: the upgrade button a message, the close
    // button a shut window, the other skill a changed selection. All three are checked after every
    // tap.
    const struct {
        const char* under;
        Rect area;
    } cases[] = {{"Nâng cấp", area(tab->cmdNangCap)},
                 {"close", area(GameCanvas::AllInfo->cmdClose)},
                 {"another skill", TabSkill::cell(kSlash)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.under);
        tap(*tab->cmdGan);
        tick(20);
        ASSERT_TRUE(GameCanvas::menu->showMenu);
        tap(c.area);
        tick(20);
        EXPECT_FALSE(GameCanvas::menu->showMenu);
        EXPECT_TRUE(GameScr::isBag);
        EXPECT_EQ(TabSkill::skillIndex, SkillTemplates::get(kFireBolt));
        EXPECT_EQ(SentMessages::take(), SentMessages::List{});
    }
}

}  // namespace
