// Unused, because the close button closes all windows at once.

#include "game/GameScr.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "windows/quest/GuiQuest.h"
#include "windows/shop/ShopMain.h"
#include "windows/social/GuiContact.h"
#include "windows/social/TabParty.h"
#include "windows/trade/TradeGui.h"

void MenuIcon::setPostCloseTab(int indexTab) {
    const auto handBack = [this](const auto& window) {
        if (window) window->SetPosClose(cmdClose);
        paintButtonClose = true;
    };
    switch (indexTab) {
        case kQuests: handBack(quest); break;
        case kShop: handBack(shop); break;
        case kTrade:
            indexpICon = kTrade;
            handBack(trade);
            break;
        case kContactMenu: handBack(contact); break;
        // The only one that leaves the bar's slide alone.
        case kParty: handBack(party); return;
        default: return;
    }
    GameScr::gI()->guiMain->moveClose = false;
}
