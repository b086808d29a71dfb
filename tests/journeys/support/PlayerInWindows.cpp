/*
 * Works the game's windows by tapping their buttons and cells, and takes a change in the client's
 * state as proof that a step worked. Most errands have the same shape: open the window, note a
 * value, act, wait until the value has changed, and close the window. Closing also puts the icon
 * bar away, so the next errand starts from a bare map. The trade and private chat steps work
 * inside a window that is already open, and leave it open.
 */
#include <algorithm>
#include <map>
#include <stdexcept>

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "game/QuickSlot.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "journeys/support/Player.h"
#include "platform/Rect.h"
#include "ui/Command.h"
#include "ui/Scroll.h"
#include "ui/input/TField.h"
#include "ui/menu/Menu.h"
#include "windows/character/TabBag.h"
#include "windows/character/TabInfoChar.h"
#include "windows/character/TabMySeftNew.h"
#include "windows/character/TabScreenNew.h"
#include "windows/character/TabSkill.h"
#include "windows/chat/GuiChatClanWorld.h"
#include "windows/chat/TabChat.h"
#include "windows/common/WindowKit.h"
#include "windows/screens/FlagScreen.h"
#include "windows/shop/ShopMain.h"
#include "windows/social/SubMenuContact.h"
#include "windows/trade/TradeGui.h"
#include "world/item/Item.h"
#include "world/item/ItemTemplate.h"
#include "world/skill/SkillTemplate.h"

namespace {

// The cell to tap for no flag at all, which callers ask for with a negative number.
constexpr int kNoFlagCell = 10;

// Empty when another tab is open, so a caller must have opened the right one before using the
// result.
template <class Tab>
Ref<Tab> currentTab() {
    return GameCanvas::AllInfo->getCurrentTab().as<Tab>();
}

// Cells fill a row before the next begins. With six to a row, index 8 is column 2 of row 1, so its
// corner lies two widths right and one height down.
Rect cellOf(int index, int left, int top) {
    const int width = WindowKit::cellWidth(), height = WindowKit::cellHeight();
    return {left + index % TabBag::numW * width, top + index / TabBag::numW * height, width, height};
}

// Gates 0 to 3 stand in the left column and the later ones in the right, 37 pixels apart: gate 5
// is at x 303 and y 72 + 37 = 109.
Rect gateBox(int gate) {
    return {gate < 4 ? 193 : 303, 72 + 37 * (gate % 4), 20, 20};
}

// Eight cells of 30 pixels to a row, counted from the window's corner: slot 10 is 20 + 60 = 80 to
// the right and 152 + 30 = 182 down.
Rect tradeBagCell(const TradeGui& window, int slot) {
    return {window.popupX + 20 + 30 * (slot % 8), window.popupY + 152 + 30 * (slot / 8), 30, 30};
}

// A missing item throws here by name; otherwise -1 would be turned into a cell outside the bag and
// the tap would go astray.
int requireSlot(const std::string& item) {
    const int slot = Player::slotOf(item);
    if (slot < 0) throw std::runtime_error("the bag holds no " + item);
    return slot;
}

}  // namespace

void Player::showIconBar(bool shown) {
    // The bar also comes and goes by itself, so one tap may not be enough.
    const auto toggle = [=, this] {
        // The button toggles, so it is tapped only while the bar is in the wrong state: moveClose
        // is true for a bar that is closed or closing. A tap in the right state would undo it.
        if (hud()->moveClose == shown) tap(*hud()->bntCharBoard);
    };
    tick();
    // To count as shown the bar must also have finished sliding in, since its icons are tapped
    // next. To count as hidden it is enough that it is closing.
    repeat("the icon bar", toggle, [=] { return shown ? !hud()->moveClose && hud()->xMove <= 0 : hud()->moveClose; });
}

void Player::openWindow(int id) {
    // Pointers to members, so the icon is read from the bar at the time of the tap. An id that is
    // not listed, apart from the two handled below, makes at() throw.
    static const std::map<int, Ref<Command> MenuIcon::*> icons{
        {MenuIcon::kCharacter, &MenuIcon::iconChar},   {MenuIcon::kQuests, &MenuIcon::iconMission},
        {MenuIcon::kShop, &MenuIcon::iconShop},        {MenuIcon::kContactMenu, &MenuIcon::iconContact},
        {MenuIcon::kSettings, &MenuIcon::iconImprove}, {MenuIcon::kFightFlag, &MenuIcon::iconPK}};
    if (id == MenuIcon::kFriends || id == MenuIcon::kParty) {
        // Friends and party have no icon on the bar: they are reached through the contact menu,
        // whose strip exists only once that menu is open.
        openWindow(MenuIcon::kContactMenu);
        const Ref<SubMenuContact> strip = iconBar()->subMenu.as<SubMenuContact>();
        tap(id == MenuIcon::kFriends ? *strip->iconSubFriend : *strip->iconSubParty);
    } else {
        showIconBar();
        tap(*((*iconBar()).*icons.at(id)));
    }
    // Some icons open a screen that replaces the map instead of a window over it, so leaving the
    // map counts as success too.
    await("a window", [=] { return iconBar()->indexpICon == id || !GameScr::isCurrent(); });
}

void Player::openCharacterTab(int tab) {
    // With the character window open already this only changes the tab, so a test can go from one
    // tab to another.
    if (!GameScr::isBag) openWindow(MenuIcon::kCharacter);
    tap(TabScreenNew::stripButton(tab));
    await("a tab", [=] { return GameCanvas::AllInfo->selectTab == tab; });
}

void Player::closeWindow() {
    // A screen in place of the map is checked first, because it has its own close button. With
    // nothing open no tap is made, the wait ends at once, and only the bar is hidden.
    if (!GameScr::isCurrent()) {
        tap(*GameCanvas::currentScreen->cmdClose);
    } else if (GameScr::isBag) {
        tap(*GameCanvas::AllInfo->cmdClose);
    } else if (MenuIcon::isShowTab) {
        tap(*iconBar()->cmdClose);
    }
    await("the window to close", [] { return GameScr::isCurrent() && !GameScr::isBag && !MenuIcon::isShowTab; });
    showIconBar(false);
}

void Player::selectInBag(const std::string& item) {
    tap(cellOf(requireSlot(item), TabBag::xBegin, TabBag::yBegin));
    // The slot is looked up again at each check, so the selection is compared with where the item
    // is now.
    await("the selection of " + item, [&] { return currentTab<TabBag>()->idSelect == slotOf(item); });
}

void Player::actOnBagItem(const std::string& item, const std::function<void()>& act) {
    openCharacterTab(TabScreenNew::kBagTab);
    selectInBag(item);
    // Counted before the act, and any decrease will do: using one of a stack of 3 leaves 2,
    // although the item is still in the bag.
    const int before = countOf(item);
    act();
    await(item + " to leave the bag", [&] { return countOf(item) < before; });
    closeWindow();
}

void Player::use(const std::string& item) {
    actOnBagItem(item, [&] { tap(*currentTab<TabBag>()->cmdSelect); });
}

void Player::sell(const std::string& item) {
    actOnBagItem(item, [&] {
        tap(*currentTab<TabBag>()->cmdSale);
        answerYes();
    });
}

void Player::discard(const std::string& item) {
    actOnBagItem(item, [&] {
        tap(*currentTab<TabBag>()->cmdXoaItem);
        answerYes();
    });
}

// Nothing is tapped when the item is not worn. If two worn items share the name, both are tapped,
// and the later one is tapped last.
void Player::selectWorn(const std::string& item) {
    const Ref<TabMySeftNew> tab = currentTab<TabMySeftNew>();
    const Array<Ref<Item>> worn = me()->arrItemBody;
    for (const Ref<Item>& one : worn) {
        if (one && one->template_->name == item) tap(cellOf(one->indexUI, tab->xBGHuman, tab->yCells()));
    }
}

void Player::takeOff(const std::string& item) {
    openCharacterTab(TabScreenNew::kEquipmentTab);
    selectWorn(item);
    tap(*currentTab<TabMySeftNew>()->cmdGo);
    // Both are required, because the item has to arrive in the bag and not just vanish from the
    // body.
    await(item + " to come off", [&] { return !wears(item) && countOf(item) > 0; });
    closeWindow();
}

void Player::buy(int shopTab, int position) {
    openWindow(MenuIcon::kShop);
    const Ref<ShopMain> shop = iconBar()->shop;
    tap(*shop->cmdShop[shopTab]);
    await("the wares", [=] { return ShopMain::indexidmenu == shopTab; });
    tick();
    tapCell(*ShopMain::scrMain, position);
    // Read before the tap, since a fall in coins is the sign of a purchase. The wares must
    // therefore cost coins, or the wait is in vain.
    const std::int64_t coins = me()->xu;
    tap(*shop->cmdMua);
    answerYes();
    await("the purchase", [=] { return me()->xu < coins; });
    closeWindow();
}

void Player::spendPoints(int gate, int points) {
    openCharacterTab(TabScreenNew::kInfoTab);
    // The unspent points before the act; the wait needs only a decrease, not the exact number.
    const int before = me()->totalTN;
    tap(gateBox(gate));
    // The gate focuses the field; the field itself opens the keyboard.
    const Ref<TField> field = currentTab<TabInfoChar>()->tfPoint;
    tap(field->x + field->width / 2, field->y + field->height / 2);
    enter(std::to_string(points));
    await("the points to be spent", [=] { return me()->totalTN < before; });
    closeWindow();
}

void Player::selectSkill(int skillId) {
    tap(TabSkill::cell(skillId));
    // There may be no selection at first, so the pointer is checked before its id.
    await("the selection of a skill", [=] { return TabSkill::skillIndex && TabSkill::skillIndex->id == skillId; });
}

void Player::learnSkill(int skillId) {
    openCharacterTab(TabScreenNew::kSkillTab);
    selectSkill(skillId);
    const int level = TabSkill::skillIndex->level;
    // A level below zero marks a skill not yet learned, which has a button of its own; from zero
    // on the other button raises the level. Either way the level goes up.
    tap(level < 0 ? *currentTab<TabSkill>()->cmdKhaiMo : *currentTab<TabSkill>()->cmdNangCap);
    await("the lesson", [=] { return TabSkill::skillIndex->level > level; });
    closeWindow();
}

void Player::assignSkill(int skillId, int quickSlot) {
    openCharacterTab(TabScreenNew::kSkillTab);
    selectSkill(skillId);
    tap(*currentTab<TabSkill>()->cmdGan);
    const Ref<Menu> menu = GameCanvas::menu;
    // The entries move into place after the menu opens. The wait is for the wanted entry to reach
    // its row, or the tap below would miss it.
    await("the list of keys", [&] { return menu->showMenu && Menu::menuTemY[quickSlot] <= menu->menuY; });
    // The entries lie side by side: with entries 60 wide, key 2 begins 120 right of the menu's
    // edge.
    tap(Rect{menu->menuX + quickSlot * menu->menuW, menu->menuY, menu->menuW, menu->menuH});
    await("the assignment", [=] { return me()->mQuickslot[quickSlot]->idSkill == skillId; });
    closeWindow();
}

void Player::chooseFlag(int flag) {
    openWindow(MenuIcon::kFightFlag);
    const auto tapFlag = [&] { tapCell(*FlagScreen::gI()->srclist, flag < 0 ? kNoFlagCell : flag); };
    // The tap is repeated until the flag screen has given way to the map, as a single one may not
    // be enough. The flag itself changes later, so it has its own wait.
    repeat("the choice of a flag", tapFlag, GameScr::isCurrent);
    await("the flag", [=] { return me()->typePk == flag; });
    closeWindow();
}

void Player::toggleChatPanel() {
    tap(*GameCanvas::gameScr->guiChatClanWorld->bntOpen);
    awaitRest("the chat panel", [] { return GuiChatClanWorld::xMove; });
}

// The panel must be closed at the start, since the same toggle opens it and then closes it. The
// text's arrival is not awaited.
void Player::sayToWorld(const std::string& text) {
    toggleChatPanel();
    const Ref<FatherChat> page = GameCanvas::gameScr->guiChatClanWorld->fatherChat[GuiChatClanWorld::CHAT_WORLD];
    fill(*page->tfChar, text);
    tap(*page->btnChat);
    toggleChatPanel();
}

void Player::whisper(const std::string& text) {
    fill(*TabChat::tfCharFriend, text);
    tap(*TabChat::cmdchat);
}

void Player::offerInTrade(const std::string& item) {
    await("the trade window", [] { return static_cast<bool>(iconBar()->trade); });
    tick();
    const Ref<TradeGui> window = iconBar()->trade;
    const int slot = requireSlot(item);
    tap(tradeBagCell(*window, slot));
    tap(*window->cmdUpItem);
    await("the offer", [=] {
        // An entry in the offer carries the bag slot as its itemId, so it is compared with the
        // slot and not with the item's name.
        const auto& offer = me()->ItemMyTrade;
        return std::any_of(offer.begin(), offer.end(),
                           [=](const Ref<Item>& one) { return one && one->itemId == slot; });
    });
}

// Returns only when both sides have locked, so the other player has to lock as well before the
// wait runs out.
void Player::lockTrade() {
    const Ref<TradeGui> window = iconBar()->trade;
    tap(window->lockArea());
    await("both locks", [&] { return window->block1 && window->block2; });
}
