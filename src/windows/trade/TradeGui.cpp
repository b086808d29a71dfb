/*
 * Runs the trade window: two offers of eight slots above a paged view of the own bag. updateKey
 * turns touches into selections and lock requests, and the buttons come back through perform,
 * which sends the requests to the server. No method here moves an item or sets block1 and block2;
 * painting shows what the characters and those flags hold at the moment. Completing needs both
 * locks, and cmdTradeEnd later sends the final agreement.
 */
#include "windows/trade/TradeGui.h"

#include <algorithm>
#include <tuple>

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "graphics/Image.h"
#include "graphics/SmallImage.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "graphics/mGraphics.h"
#include "net/Contans.h"
#include "net/Service.h"
#include "ui/Command.h"
#include "ui/Paint.h"
#include "ui/Scroll.h"
#include "windows/common/WindowKit.h"
#include "world/character/Char.h"
#include "world/item/Item.h"

namespace {

constexpr int kAgree = 5, kMoveItem = 29, kPreviousPage = 30, kNextPage = 31, kComplete = 32;
constexpr int kIntoOffer = 0, kOutOfOffer = 1;

Ref<mBitmap> picture(const std::string& name) {
    return GameCanvas::loadImage("/GuiKovalt/Trade/" + name + ".png");
}

Ref<Char> partner() {
    return Char::myChar()->partnerTrade;
}

Array<Ref<Item>> partnerOffer() {
    // Without a partner the array is empty, so the offer is still painted, with each slot vacant.
    return partner() ? partner()->ItemParnerTrade : Array<Ref<Item>>();
}

// Cells stand two pixels apart.
int cellX(int cell, int columns) {
    // In four columns, cell 5 falls in column 1 and, by cellY, in row 1: one step right and one
    // step down.
    return cell % columns * (WindowKit::cellWidth() + 2);
}

int cellY(int cell, int columns) {
    return cell / columns * (WindowKit::cellHeight() + 2);
}

}  // namespace

// The top moves up where the canvas is too low: at a height of 320, a y of 100 becomes 320 - 232 -
// 10 = 78. The frame is painted 10 pixels below popupY, so it then ends exactly at the canvas's
// bottom.
TradeGui::TradeGui(int /*x*/, int y)
    : popupX(GameCanvas::hw - widthInvent / 2),
      popupY(std::min(y, GameCanvas::h - heightInvent - 10)),
      scrMain(makeRef<Scroll>()),
      imgLine(picture("line")),
      imgLocked(picture("locked")),
      imgUnlocked(picture("unlocked")),
      imgName(picture("name")) {
    const auto button = picture("button_trade"), pressed = picture("button_trade2");
    const int w = Image::getWidth(button), yBottomRow = popupY + heightInvent - Image::getHeight(button);
    cmdTrade = WindowKit::makeButton("Giao dịch", this, kComplete, popupX + widthInvent / 2 - w / 2, popupY + 77,
                                     button, pressed);
    cmdUpItem =
        WindowKit::makeButton("Chọn", this, kMoveItem, popupX + widthInvent - w - 15, yBottomRow - 5, button, pressed);
    cmdLeftArrow = WindowKit::makeButton("", this, kPreviousPage, popupX + 100, yBottomRow + 7, picture("left_arrow"),
                                         picture("left_arrow2"));
    cmdRightArrow = WindowKit::makeButton("", this, kNextPage, popupX + 135, yBottomRow + 7, picture("right_arrow"),
                                          picture("right_arrow2"));
    cmdTradeEnd = makeRef<Command>("Đồng ý", this, kAgree);
}

void TradeGui::SetPosClose(const Ref<Command>& cmd) const {
    WindowKit::placeClose(cmd, popupX + widthInvent, popupY + 10);
}

// The left edge must match the own padlock in paintOffer: kOwnOfferX, 20, and the gap of 12 after
// the name plate make the 32.
Rect TradeGui::lockArea() const {
    const int h = Image::getHeight(imgUnlocked);
    return {popupX + Image::getWidth(imgName) + 32, popupY + 53 - h, Image::getWidth(imgUnlocked), h};
}

void TradeGui::updateKey() {
    updateBagSelection();
    pulse.update();
    for (const auto& button : {cmdUpItem, cmdTrade, cmdLeftArrow, cmdRightArrow}) WindowKit::performIfTapped(button);
    updateOfferSelection(kOwnOfferX, Char::myChar()->ItemMyTrade, indexSelect1);
    updateOfferSelection(kPartnerOfferX, partnerOffer(), indexSelect2);

    const Rect lock = lockArea();
    if (partner() && GameCanvas::isPointSelect(lock.x, lock.y, lock.w, lock.h)) {
        Service::gI()->comfirmTrade(Contans::LOCK_TRADE, partner()->charID);
        // Uses up the click, so that nothing handled later takes the same tap again.
        GameCanvas::isPointerClick = false;
    }
}

void TradeGui::updateBagSelection() {
    // A selected bag cell excludes a selection in either offer; the two offers may each have one
    // at the same time.
    if (indexSelect >= 0) indexSelect1 = indexSelect2 = -1;
    const int columns = bagColumns();
    // Set at each tick because the width depends on the page: 8 columns of 30 pixels make 240, the
    // 4 of the last page 120.
    scrMain->setStyle(columns, indexSize, popupX + kBagX, popupY + kBagY, columns * indexSize, kRows * indexSize, false,
                      true, columns);
    // A press let go under a box chose nothing: the selections come back as they were before it.
    const bool letGoUnseen = scrMain->pointerIsDowning && GameCanvas::isPressGone(scrMain->press);
    // Refreshed for as long as no press is under way, so during a press it still holds what was
    // selected before it.
    if (!scrMain->pointerIsDowning) beforePress = {indexSelect, indexSelect1, indexSelect2};
    const ScrollResult touch = scrMain->updateKey();
    if (letGoUnseen) {
        std::tie(indexSelect, indexSelect1, indexSelect2) = beforePress;
        return;
    }
    // Without a touch on the bag the selection stays as it is.
    if (!touch.isDowning && !touch.isFinish) return;
    const int cell = touch.selected;
    // Touching a cell whose slot the bag does not have clears the selection. On page 2, cell 3
    // stands for slot 16 + 3 = 19.
    const bool exists = cell >= 0 && cell < columns * kRows && Char::myChar()->arrItemBag.has(bagSlot(cell));
    indexSelect = exists ? cell : -1;
}

void TradeGui::updateOfferSelection(int offerX, const Array<Ref<Item>>& offer, int& selection) {
    const int left = popupX + offerX, top = popupY + kOfferY, w = WindowKit::cellWidth();
    if (!GameCanvas::isPointSelect(left, top, (w + 2) * kOfferColumns, (WindowKit::cellHeight() + 2) * kRows + 12))
        return;
    // The bag cell has to go, or updateBagSelection would clear the offer's selection at the next
    // tick. This happens for a tap on a vacant slot too.
    indexSelect = -1;
    // The touch area is wider than four times w. With w at 28 it spans 120 pixels, and a touch at
    // 115 would divide to column 4, which is held at 3; the row is limited in the same way.
    const int column = std::min((GameCanvas::px - left) / w, kOfferColumns - 1);
    const int slot = std::min((GameCanvas::py - top) / w, kRows - 1) * kOfferColumns + column;
    // A vacant slot leaves the offer's earlier selection in place.
    if (offer.valueOr(slot)) selection = slot;
}

void TradeGui::perform(int idAction, const std::any& /*p*/) {
    switch (idAction) {
        case kMoveItem: return moveSelectedItem();
        case kPreviousPage: return turnPage(-1);
        case kNextPage: return turnPage(1);
        case kComplete: return requestCompletion();
        case kAgree:
            if (partner()) Service::gI()->doTrade(Contans::END_TRADE, partner()->charID);
            // The dialog closes even if there is no partner left to answer.
            return GameCanvas::endDlg();
        default: return;
    }
}

void TradeGui::moveSelectedItem() const {
    if (!partner()) return;
    const Ref<Char> me = Char::myChar();
    // An item selected in the bag comes before one selected in the own offer, and where it was
    // found decides the direction of the move. The partner's selection is not consulted.
    const Ref<Item> fromBag = indexSelect >= 0 ? me->arrItemBag.valueOr(bagSlot(indexSelect)) : nullptr;
    const Ref<Item> item = fromBag ? fromBag : me->ItemMyTrade.valueOr(indexSelect1);
    if (!item) return;
    Service::gI()->moveItemTrade(Contans::MOVE_ITEM_TRADE, partner()->charID, fromBag ? kIntoOffer : kOutOfOffer,
                                 item->itemId);
}

void TradeGui::turnPage(int step) {
    const int page = currentPage + step;
    // The pages run from 1 to 3 and do not wrap; a step past either end changes nothing, not even
    // the selection.
    if (page < 1 || page > MAX_PAGE_INVETORY) return;
    currentPage = page;
    // A selection is a cell of the page, not a slot: cell 3 would turn from slot 3 into slot 19 on
    // page 2.
    indexSelect = -1;
}

void TradeGui::requestCompletion() const {
    if (!block1) return GameCanvas::startOKDlg("Bạn chưa khóa giao dịch !");
    // Has to stand before the next check, whose message reads the partner's name.
    if (!partner()) return;
    if (!block2) return GameCanvas::startOKDlg(partner()->cName + " chưa khóa giao dịch !");
    Service::gI()->doTrade(Contans::TRADE, partner()->charID);
}

void TradeGui::paint(mGraphics& g) {
    GameScr::resetTranslate(g);
    Paint::paintFrameKovalt(popupX, popupY + 10, widthInvent, heightInvent, g);
    paintOffers(g);
    paintBag(g);
    paintControls(g);
    Paint::PaintBoxName("Giao Dịch", popupX + widthInvent / 4, popupY + 10, widthInvent / 2, g);
    WindowKit::paintDivider(g, imgLine, popupX + 15, popupY + 142, widthInvent / Image::getWidth(imgLine) + 6);
}

void TradeGui::paintOffers(mGraphics& g) const {
    const Ref<Char> me = Char::myChar();
    const int top = popupY + kOfferY;
    paintOffer(g, kOwnOfferX, me->cName, block1, me->ItemMyTrade);
    if (indexSelect1 >= 0) {
        pulse.paint(g, popupX + kOwnOfferX + cellX(indexSelect1, kOfferColumns) + 4,
                    top + cellY(indexSelect1, kOfferColumns) + 4);
    }
    paintOffer(g, kPartnerOfferX, partner() ? partner()->cName : "", block2, partnerOffer());
    // This selection is only a mark for the eye; no button acts on it.
    if (indexSelect2 >= 0) {
        g.drawImage(loadImageInterface::imgFocusSelectItem,
                    popupX + kPartnerOfferX + cellX(indexSelect2, kOfferColumns) + 2,
                    top + cellY(indexSelect2, kOfferColumns) + 2);
    }
}

void TradeGui::paintOffer(mGraphics& g, int offerX, const std::string& owner, bool locked,
                          const Array<Ref<Item>>& offer) const {
    const int left = popupX + offerX, top = popupY + kOfferY, plateWidth = Image::getWidth(imgName);
    g.drawImage(imgName, left + 10, top - 20);
    mFont::tahoma_7_yellow->drawString(g, owner, left + plateWidth / 2 + 10, top - 20, mFont::CENTER);
    g.drawImage(locked ? imgLocked : imgUnlocked, left + plateWidth + 12, top - 22);
    for (int slot = 0; slot < kOfferColumns * kRows; ++slot) {
        g.drawImage(loadImageInterface::ImgItem, left + cellX(slot, kOfferColumns), top + cellY(slot, kOfferColumns));
        const Ref<Item> item = offer.valueOr(slot);
        // An item without its template has no icon to draw, so its slot looks vacant.
        if (!item || !item->template_) continue;
        // Pictures advance by indexSize, 30, but cells by cellWidth() + 2, so the two stay aligned
        // only while a cell is 28 pixels wide. Slot 5 has its picture centred at 44 pixels from
        // the left and the top.
        SmallImage::drawSmallImage(g, item->template_->iconID, left + indexSize * (slot % kOfferColumns) + 14,
                                   top + indexSize * (slot / kOfferColumns) + 14, 0,
                                   mGraphics::HCENTER | mGraphics::VCENTER);
    }
}

void TradeGui::paintBag(mGraphics& g) const {
    // The last page has half the columns: it shows slots 32 to 39, where the earlier pages show 16
    // each.
    const int left = popupX + kBagX, top = popupY + kBagY, columns = bagColumns();
    for (int cell = 0; cell < columns * kRows; ++cell) {
        g.drawImage(loadImageInterface::ImgItem, left + cellX(cell, columns), top + cellY(cell, columns));
        if (const auto item = Char::myChar()->arrItemBag.valueOr(bagSlot(cell))) {
            item->paintItem(g, left + indexSize * (cell % columns) + 14, top + indexSize * (cell / columns) + 14);
        }
    }
    // Comes after the loop, so that no neighbouring cell is painted over the pulse.
    if (indexSelect >= 0) pulse.paint(g, left + cellX(indexSelect, columns) + 4, top + cellY(indexSelect, columns) + 4);
}

void TradeGui::paintControls(mGraphics& g) const {
    for (const auto& button : {cmdTrade, cmdUpItem, cmdLeftArrow, cmdRightArrow}) button->paint(g);
    // The middle of the gap between the arrows: if the left one is 15 wide, it ends at popupX +
    // 115, the right one starts at 135, and the text is centred on 125.
    const int between = (cmdLeftArrow->x + cmdLeftArrow->w + cmdRightArrow->x) / 2;
    mFont::tahoma_7b_white->drawString(g, std::to_string(currentPage) + "/" + std::to_string(MAX_PAGE_INVETORY),
                                       between, cmdLeftArrow->y + 2, mFont::CENTER);
}
