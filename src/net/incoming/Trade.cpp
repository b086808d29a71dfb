/*
 * Keeps both sides of a trade in step with the server; onTrade reads a type byte and hands the
 * reader to one helper. The state is spread over the player's partnerTrade, two offers
 * (ItemMyTrade on the player, ItemParnerTrade on the partner) and the trade window held by the
 * icon bar. Opening a trade empties the offers, moves and locks change them and the window, and
 * finishing or cancelling empties the offers again and closes the window.
 */
#include <algorithm>
#include <string>

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "net/Contans.h"
#include "net/Message.h"
#include "net/Service.h"
#include "net/effects/ItemEffects.h"
#include "net/incoming/Dialogs.h"
#include "net/incoming/Incoming.h"
#include "ui/Command.h"
#include "windows/trade/TradeGui.h"
#include "world/character/Char.h"
#include "world/item/Item.h"
#include "world/item/ItemTemplates.h"

// The player may close the window while messages are on their way, so neither it nor a partner is taken for granted.

namespace {

using Offer = Array<Ref<Item>>;
constexpr int kItemAdded = 0;

Ref<MenuIcon> iconBar() {
    return GameCanvas::gameScr->guiMain->menuIcon;
}

// Null before the game screen exists as well as while no trade window is open, so callers need
// only one check.
Ref<TradeGui> openWindow() {
    return GameCanvas::gameScr ? iconBar()->trade : nullptr;
}

// Dropped first, so that closing sends no cancel.
void closeWindowQuietly() {
    iconBar()->trade = nullptr;
    iconBar()->cmdClose->performAction();
}

// The partner's offer hangs on the partner's character, so this has to run while partnerTrade is
// still set.
void emptyOffers() {
    const Ref<Char> own = Char::myChar();
    own->ItemMyTrade.fill(nullptr);
    if (own->partnerTrade) own->partnerTrade->ItemParnerTrade.fill(nullptr);
}

void invited(myReader& in) {
    // An invitation during a trade is dropped unasked, so partnerTrade keeps pointing at the
    // current partner.
    if (openWindow()) return;
    Char::myChar()->partnerTrade = GameScr::findCharInMap(in.readShort());
    Incoming::askPlayer(in.readUTF(), GameScr::cmdAcceptTrade);
}

void opened(std::int16_t partnerId) {
    const Ref<Char> own = Char::myChar();
    // An invitation may have set the partner already. This comes before emptyOffers(), so that the
    // partner's leftovers are cleared too.
    if (!own->partnerTrade) own->partnerTrade = GameScr::findCharInMap(partnerId);
    emptyOffers();
    GameScr::isBag = false;
    iconBar()->cmdClose->performAction();
    iconBar()->iconTrade->performAction();
    Service::gI()->requestinventory();
}

void addToOffer(myReader& in, Offer& offer) {
    // The item takes the first empty slot: with 0 and 2 filled, it lands in 1. If the offer is
    // full, the item is dropped.
    const auto slot = std::find(offer.begin(), offer.end(), nullptr);
    if (slot == offer.end()) return;
    const auto item = makeRef<Item>();
    *slot = item;
    item->itemId = in.readShort();
    const int templateId = in.readShort();
    // Without a template the item still fills its slot and can be found by its itemId.
    if (templateId != ItemEffects::kNoTemplate) item->template_ = ItemTemplates::get(templateId);
}

auto hasItemId(int itemId) {
    // Empty slots are null, so that is tested before the id.
    return [itemId](const Ref<Item>& item) { return item && item->itemId == itemId; };
}

void takeBackOwnItem(int itemId, Offer& offer) {
    const auto slot = std::find_if(offer.begin(), offer.end(), hasItemId(itemId));
    if (slot == offer.end()) return;
    *slot = nullptr;
    // The cleared slot may be the selected one, so the selection goes as well.
    if (const Ref<TradeGui> window = openWindow()) window->indexSelect1 = -1;
}

void itemMoved(myReader& in) {
    // This byte is unused, but must be read to reach the direction, the mover's id and the item's
    // id behind it.
    in.readByte();
    const bool isAdded = in.readByte() == kItemAdded;
    const Ref<Char> own = Char::myChar();
    const bool isOwn = in.readShort() == own->charID;
    // The partner's moves need a partner to hold them; the player's own do not.
    if (!isOwn && !own->partnerTrade) return;

    Offer& offer = isOwn ? own->ItemMyTrade : own->partnerTrade->ItemParnerTrade;
    if (isAdded) {
        addToOffer(in, offer);
    } else if (isOwn) {
        takeBackOwnItem(in.readShort(), offer);
    } else {
        std::replace_if(offer.begin(), offer.end(), hasItemId(in.readShort()), nullptr);
    }
}

void askToConfirm(myReader& in) {
    const Ref<Char> asker = GameScr::findCharInMap(in.readShort());
    if (!asker) return;
    Incoming::askPlayer(asker->cName + in.readUTF(), TradeGui::cmdTradeEnd);
    if (Char::myChar()->partnerTrade) emptyOffers();
}

void cancelled(myReader& in) {
    const Ref<Char> canceller = GameScr::findCharInMap(in.readShort());
    emptyOffers();
    closeWindowQuietly();
    // Only the notice needs the canceller's name, so the trade is reset even if that character is
    // not on the map.
    if (canceller) GameCanvas::startOKDlg(canceller->cName + in.readUTF());
}

void finished() {
    const Ref<Char> own = Char::myChar();
    // Without a partner there is nothing to finish, so a repeated message does nothing.
    if (!own->partnerTrade) return;
    emptyOffers();
    own->partnerTrade = nullptr;
    closeWindowQuietly();
}

void locked(int id) {
    const Ref<TradeGui> window = openWindow();
    if (!window) return;
    (id == Char::myChar()->charID ? window->block1 : window->block2) = true;
}

}  // namespace

void Incoming::onTrade(Message& msg) {
    myReader& in = msg.reader();
    switch (in.readByte()) {
        case Contans::INVITE_TRADE: invited(in); break;
        case Contans::ACCEPT_INVITE_TRADE: opened(in.readShort()); break;
        case Contans::MOVE_ITEM_TRADE: itemMoved(in); break;
        case Contans::TRADE: askToConfirm(in); break;
        case Contans::CANCEL_TRADE: cancelled(in); break;
        case Contans::END_TRADE: finished(); break;
        case Contans::LOCK_TRADE: locked(in.readShort()); break;
        default: break;
    }
}
