/*
 * Shows the player's bag as a grid, with details and buttons for the selected item. A tap sets
 * idSelect, which the buttons and the painting then look up in the bag. Using an item acts at
 * once; selling and discarding go through perform() twice, first to open a question and then, with
 * the item as payload, to carry out the answer. The bag can be refilled between those steps, so
 * the second works from the item it was given and not from idSelect.
 */
#include "windows/character/TabBag.h"

#include <algorithm>

#include "app/GameCanvas.h"
#include "graphics/Image.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "graphics/mGraphics.h"
#include "net/Service.h"
#include "ui/Command.h"
#include "ui/Paint.h"
#include "windows/character/MainTabNew.h"
#include "windows/common/WindowKit.h"
#include "world/character/Char.h"
#include "world/item/Item.h"

namespace {

constexpr int kUse = 33, kDiscard = 34, kAskToSell = 35, kAskToDiscard = 36, kSell = 37;

const Array<Ref<Item>>& bag() {
    return Char::myChar()->arrItemBag;
}

// The server refills the bag with new objects, so an item is known by its id and its kind.
bool stillHolds(const Item& named) {
    return std::any_of(bag().begin(), bag().end(), [&](const Ref<Item>& item) {
        return item && item->template_ && item->itemId == named.itemId && item->template_->id == named.template_->id;
    });
}

}  // namespace

TabBag::TabBag(std::string name)
    : MainTabNew(std::move(name), INVENTORY),
      imgCoins1(GameCanvas::loadImage("/GuiKovalt/myseft/coins1.png")),
      imgCoins2(GameCanvas::loadImage("/GuiKovalt/myseft/coins2.png")) {
    constexpr int bottom = yBegin + 2 * heightSubFrame / 3;
    // This button comes first because its size places the other two. Its x, xBegin - 145 - 21,
    // equals xDetails, so it lines up with the item details, and cmdXoaItem starts 8 pixels after
    // its end.
    cmdSelect = WindowKit::makeWideButton("Sử dụng", this, kUse, xBegin - widthSubFrame - 21, bottom - 10);
    const int w = cmdSelect->w, h = cmdSelect->h;
    cmdXoaItem = WindowKit::makeWideButton("Vứt bỏ", this, kAskToDiscard, xBegin + w - widthSubFrame - 13, bottom - 10);
    cmdSale =
        WindowKit::makeWideButton("Bán ", this, kAskToSell, xBegin - widthSubFrame / 2 - w / 2 - 26, bottom - h - 14);
}

Ref<Item> TabBag::selectedItem() const {
    return bag().valueOr(idSelect);
}

void TabBag::updatePointer() {
    pulse.update();
    const int w = numW * (WindowKit::cellWidth() + 2), h = numH * (WindowKit::cellHeight() + 4);
    if (GameCanvas::isPointSelect(xBegin, yBegin, w, h)) selectAtPointer();
}

void TabBag::selectAtPointer() {
    GameCanvas::isPointerJustRelease = false;
    const int size = WindowKit::cellWidth();
    // Row times 5 plus column: row 2, column 3 gives 13.
    const int index =
        cellAt(GameCanvas::py - yBegin, size, numH - 1) * numW + cellAt(GameCanvas::px - xBegin, size, numW + 1);
    // A tap on a cell past the end of the bag clears the selection.
    idSelect = bag().has(index) && index < numW * numH ? index : -1;
    if (idSelect < 0) return;
    GameCanvas::isPointerClick = false;
    // paint() shows the selection only while Focus is 1.
    Focus = 1;
}

void TabBag::updateKey() {
    WindowKit::performIfTappedOrKey(cmdSelect, KeyIndex::kFire);
    WindowKit::performIfTapped(cmdXoaItem);
    WindowKit::performIfTapped(cmdSale);
}

void TabBag::perform(int idAction, const std::any& p) {
    switch (idAction) {
        case kUse: return useSelected();
        case kAskToSell: return ask("bán", kSell);
        case kAskToDiscard: return ask("vứt bỏ", kDiscard);
        case kSell:
        // p must hold the Ref<Item> that ask() passed on; any_cast throws std::bad_any_cast for
        // other contents.
        case kDiscard: return confirm(idAction, *std::any_cast<Ref<Item>>(p));
        default: return;
    }
}

void TabBag::useSelected() {
    if (const auto item = selectedItem()) Service::gI()->useItem(item->itemId, item);
    // Cleared even when nothing was sent, so a further use needs a new tap.
    idSelect = -1;
}

void TabBag::ask(const std::string& verb, int confirmAction) {
    const Ref<Item> item = selectedItem();
    // stillHolds() later reads template_ of this item unchecked, so an item without one must be
    // turned away here.
    if (!item || !item->template_) return;
    WindowKit::askYesNo("Bạn có muốn " + verb + " " + item->template_->name + " không?", this, confirmAction, item);
}

void TabBag::confirm(int action, const Item& named) {
    GameCanvas::endDlg();
    idSelect = -1;
    // The item may have left the bag while the question was open.
    if (!stillHolds(named)) return;
    if (action == kSell) {
        Service::gI()->SellItem(named.itemId);
    } else {
        Service::gI()->giveUpItem(named.itemId);
    }
}

void TabBag::paint(mGraphics& g) {
    const int w = WindowKit::cellWidth(), h = WindowKit::cellHeight();
    paintMoney(g);
    // The 30 backgrounds come first; drawn together with the items, a later cell could cover part
    // of an earlier item.
    for (int i = 0; i < numW * numH; ++i) {
        g.drawImage(loadImageInterface::ImgItem, xBegin + i % numW * w, yBegin + i / numW * h + 2);
    }
    for (int i = 0; i < numW * numH; ++i) {
        if (const auto item = bag().valueOr(i)) {
            // indexUI places the item, not its position in the array: 13 goes to column 3, row 2.
            item->paintItem(g, xBegin + item->indexUI % numW * w + 14, yBegin + item->indexUI / numW * h + 16);
        }
    }
    if (idSelect >= 0 && Focus == 1) paintSelection(g);
}

void TabBag::paintMoney(mGraphics& g) const {
    const Ref<Char> me = Char::myChar();
    const int gridEnd = xBegin + numW * WindowKit::cellWidth();
    const int yText = yBegin - Image::getHeight(imgCoins1) / 2 - 4;
    g.drawImage(imgCoins1, xBegin - 7, yBegin - Image::getHeight(imgCoins1) - 1);
    mFont::tahoma_7b_white->drawString(g, std::to_string(me->xu), xBegin + 18, yText, mFont::LEFT);
    g.drawImage(imgCoins2, gridEnd + 9, yBegin - Image::getHeight(imgCoins2) - 1, mGraphics::TOP | mGraphics::RIGHT);
    mFont::tahoma_7b_white->drawString(g, std::to_string(me->luong), gridEnd - Image::getWidth(imgCoins1) + 44, yText,
                                       mFont::LEFT);
}

void TabBag::paintSelection(mGraphics& g) {
    // If the bag has shrunk below idSelect, the last item stays in itemFocus and its details
    // remain on screen.
    if (bag().has(idSelect)) itemFocus = selectedItem();
    if (!itemFocus) return;
    const int w = WindowKit::cellWidth(), h = WindowKit::cellHeight();
    pulse.paint(g, xBegin + w * (idSelect % numW) - w / 4 + 11, yBegin + h * (idSelect / numW) - w / 4 + 13);
    Paint::paintItemInfo(g, itemFocus, xDetails, yDetails);
    for (const auto& button : {cmdSelect, cmdXoaItem, cmdSale}) button->paint(g);
}
