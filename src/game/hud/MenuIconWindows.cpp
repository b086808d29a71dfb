/*
 * Opens, updates, paints and closes the windows that belong to the icon bar. perform() picks an
 * opener, which reaches pushWindow directly or through open(); that records the id in lastTab and
 * gives the window the input. Several windows can be open at once: their slots are painted
 * together, but updates and keys go by indexpICon. closeWindows walks lastTab and lets dropWindow
 * release what is listed. An open window is a filled slot, except the character window, for which
 * GameScr::isBag stands.
 */
#include <string>

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "net/Contans.h"
#include "net/Service.h"
#include "platform/Text.h"
#include "ui/Command.h"
#include "ui/text/TextLanguage.h"
#include "ui/text/mResources.h"
#include "windows/character/TabScreenNew.h"
#include "windows/chat/GuiChatClanWorld.h"
#include "windows/quest/GuiQuest.h"
#include "windows/screens/FlagScreen.h"
#include "windows/screens/SettingScreen.h"
#include "windows/shop/ShopMain.h"
#include "windows/social/GuiContact.h"
#include "windows/social/GuiFriend.h"
#include "windows/social/SubMenuContact.h"
#include "windows/social/TabParty.h"
#include "windows/trade/TradeGui.h"
#include "world/character/Char.h"

namespace {

constexpr int kWindowX = GameCanvas::wd6 - 20, kWindowY = 20;

void askToLogOut() {
    GameCanvas::startYesNoDlg(TextLanguage::m_txt_ban_co_muon_thoat_game,
                              makeRef<Command>(mResources::YES, GameCanvas::instance, GameCanvas::cLogout),
                              makeRef<Command>(mResources::CANCEL, GameCanvas::instance, GameCanvas::ENDDLG));
}

void cancelTrade() {
    const Ref<Char> partner = Char::myChar()->partnerTrade;
    if (partner) Service::gI()->cancelTrade(Contans::CANCEL_TRADE, partner->charID);
}

void shutChatPanel() {
    const Ref<GameScr> screen = GameCanvas::gameScr;
    if (screen && screen->guiChatClanWorld->moveClose) screen->guiChatClanWorld->shut();
}

}  // namespace

void MenuIcon::pushWindow(int id) {
    // Open under a window, the panel would be hidden and keep the keys from it. Shut first, as shutting gives the
    // bar's input back to the icons.
    shutChatPanel();
    indexpICon = id;
    paintButtonClose = true;
    lastTab.addElement(std::to_string(id));
    // Also for the windows opened outside perform: else the world and the HUD under them take their taps.
    isShowTab = true;
}

// A window that still exists is used again.
template <class WindowType, class Slot>
void MenuIcon::open(int id, Slot& slot, int left, int top) {
    // left and top count only when the window is built, not when it is used again.
    if (!slot) slot = makeRef<WindowType>(left, top);
    pushWindow(id);
    slot->SetPosClose(cmdClose);
}

void MenuIcon::perform(int idAction, const std::any& /*p*/) {
    GameScr::gI()->guiMain->moveClose = false;
    switch (idAction) {
        case kClose: closeWindows(); break;
        case kCharacter: openCharacter(); break;
        case kQuests: open<GuiQuest>(kQuests, quest, kWindowX, kWindowY); break;
        case kShop: openShop(); break;
        case kTrade: openTrade(); break;
        case kContactMenu:
            open<SubMenuContact>(kContactMenu, subMenu, iconContact->x - SubMenuContact::width2, iconContact->y - 50);
            break;
        case kParty: open<TabParty>(kParty, party, GameCanvas::hw, kWindowY); break;
        case kLogout: askToLogOut(); break;
        case kSettings: SettingScreen::gI()->switchToMe(); break;
        case kFightFlag: FlagScreen::gI()->switchToMe(); break;
        default: break;
    }
    // Read back from the list, not set by each case: logout, settings, the flag screen and a shut
    // shop add no id, so with nothing else open the icons keep the input.
    isShowTab = !lastTab.empty();
    if (!isShowTab) indexpICon = kNone;
}

void MenuIcon::openCharacter() {
    // It has a close button of its own, and leaves the shared one as it was.
    const bool closeShown = paintButtonClose;
    pushWindow(kCharacter);
    paintButtonClose = closeShown;
    GameScr::isBag = true;
    GameCanvas::AllInfo->clearBagSelection();
    Service::gI()->requestinventory();
}

void MenuIcon::openShop() {
    if (!ShopMain::isOpen()) {
        GameCanvas::startOKDlg(TextLanguage::m_txt_cua_hang_chua_mo_cua);
        return;
    }
    open<ShopMain>(kShop, shop, kWindowX, kWindowY);
    shop->selectFirstTab();
}

void MenuIcon::openTrade() {
    if (!Char::myChar()->partnerTrade) return;
    // Dropped first, or open() would use the window of an earlier trade again.
    trade = nullptr;
    open<TradeGui>(kTrade, trade, kWindowX, kWindowY);
}

void MenuIcon::openContact() {
    // Built anew each time, since open() would otherwise bring back the pop-up of an earlier
    // player.
    contact = nullptr;
    open<GuiContact>(kContact, contact, GameCanvas::hw, kWindowY);
}

void MenuIcon::closeWindows() {
    indexpICon = kNone;
    paintButtonClose = false;
    // dropWindow must leave lastTab alone while this loop walks it. An entry that is not a number
    // becomes kNone, which drops nothing.
    for (const std::string& id : lastTab) dropWindow(Text::parseInt(id).value_or(kNone));
    lastTab.removeAllElements();
    isShowTab = false;
    shutChatPanel();
}

void MenuIcon::dropWindow(int id) {
    switch (id) {
        case kCharacter: GameScr::isBag = false; break;
        case kQuests: quest = nullptr; break;
        case kShop: shop = nullptr; break;
        case kTrade:
            // The same id can be listed twice; on the second pass trade is null, so the cancel
            // goes out once.
            if (trade) cancelTrade();
            trade = nullptr;
            break;
        case kContactMenu: subMenu = nullptr; break;
        case kFriends: friend_ = nullptr; break;
        case kParty: party = nullptr; break;
        case kContact: contact = nullptr; break;
        default: break;
    }
}

void MenuIcon::update() {
    if (!isShowTab && lastTab.empty()) indexpICon = kNone;

    // The update goes to the window with the input. With quests opened first and the party second,
    // lastTab holds 36 and 42 and indexpICon is 42, so the quest window is painted but not
    // updated.
    if (indexpICon == kQuests && quest) quest->update();
    if (indexpICon == kShop && shop) shop->update();
    if ((indexpICon == kContactMenu || indexpICon == kContact) && contact) contact->Update();
    if (indexpICon == kFriends && friend_) friend_->update();
    if (indexpICon == kParty && party) party->update();
}

// Calls the window that indexpICon names, if its slot is filled. The contact pop-up keeps the
// input only while indexpICon is kContactMenu; under kContact, as for the friend list, the
// sub-menu is served as well. Ids without a case, such as kCharacter, leave the input to the
// sub-menu too.
bool MenuIcon::updateWindowKeys() const {
    const auto serve = [](const auto& window) {
        if (!window) return false;
        window->updateKey();
        return true;
    };
    switch (indexpICon) {
        case kQuests: return serve(quest);
        case kShop: return serve(shop);
        case kTrade: return serve(trade);
        case kParty: return serve(party);
        case kFriends: serve(friend_); return false;
        case kContactMenu:
        case kContact:
            if (!contact) return false;
            contact->UpdateKey();
            return indexpICon == kContactMenu;
        default: return false;
    }
}

// The order is fixed and does not follow lastTab: a shop opened after the quest window is still
// painted under it.
void MenuIcon::paintWindows(mGraphics& g) const {
    if (shop) shop->paint(g);
    if (party) party->paint(g);
    if (quest) quest->paint(g);
    if (trade) trade->paint(g);
    if (contact) contact->Paintt(g);
    if (subMenu) subMenu->PaintIcon(g);
    if (friend_) friend_->paint(g);
}
