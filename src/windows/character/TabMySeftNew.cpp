/*
 * Shows the figure with its worn items and sends the request to take one off. Data goes round in a
 * loop: updatePointer turns a tap into idSelect, painting the cells looks that slot up and stores
 * its item in itemFocus, and both the button and perform then depend on itemFocus. A newly tapped
 * item therefore gets a working button only once the tab has been painted again. The pictures are
 * loaded by the first updatePointer, not by the constructor.
 */
#include "windows/character/TabMySeftNew.h"

#include <algorithm>

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "game/hud/Gauge.h"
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

constexpr int kTakeOff = 10;
constexpr int kColumns = 5, kSlots = 10, kIconPitch = 28;
constexpr int kBackdropSide = 5;
constexpr int kPhysicalAttack = 1, kMagicAttack = 2;
// Less would not show above the tube's foot.
constexpr int kLeastFill = 7;

// Callers must test the result, since a slot can be without an item.
Ref<Item> wornItem(int slot) {
    return Char::myChar()->arrItemBody.valueOr(slot);
}

}  // namespace

TabMySeftNew::TabMySeftNew(std::string name) : MainTabNew(std::move(name), EQUIP) {
    const int x = xBegin - widthSubFrame / 2 - Image::getWidth(loadImageInterface::img_use_focus) / 2 - 26;
    cmdGo = WindowKit::makeWideButton("Tháo", this, kTakeOff, x, yBegin + 2 * heightSubFrame / 3 - 14);
}

void TabMySeftNew::loadPictures() {
    // The loading order fixes the place of each piece: paintBackdrop works out row and column from
    // the position in the array, so the numbers must run row by row.
    for (int n = 1; n <= kBackdropSide * kBackdropSide; ++n) {
        arrayBGHuman.push_back(
            GameCanvas::loadImage("/GuiKovalt/imageBGChar/bgCharacter_01_" + std::to_string(n) + ".png"));
    }
    imgChien_luc = GameCanvas::loadImage("/GuiKovalt/myseft/chien_luc.png");
    imgExp_tube = GameCanvas::loadImage("/GuiKovalt/myseft/exp_tube.png");
    imgExp = GameCanvas::loadImage("/GuiKovalt/myseft/exp.png");
    imgLevel = GameCanvas::loadImage("/GuiKovalt/myseft/level.png");
}

int TabMySeftNew::yCells() const {
    return yBGHuman + heightBGChar + Image::getHeight(imgChien_luc) + 10;
}

// An empty tube stays empty, while the smallest progress is raised to kLeastFill. The cap comes
// last, so a tube lower than that is not overfilled: 1 row becomes 7, but only 5 in a tube 5 high.
int TabMySeftNew::tubeFill(std::int64_t experience, std::int64_t needed, int tubeHeight) {
    const int rows = Gauge::filled(experience, needed, tubeHeight);
    return rows == 0 ? 0 : std::min(std::max(rows, kLeastFill), tubeHeight);
}

// Painting and tapping both ask this, so the button cannot be pressed while it is not drawn. Items
// of type TYPE_AO get no button.
bool TabMySeftNew::canTakeOff() const {
    return itemFocus && itemFocus->template_ && itemFocus->template_->type != Item::TYPE_AO;
}

void TabMySeftNew::updatePointer() {
    pulse.update();
    if (arrayBGHuman.empty()) loadPictures();
    if (GameCanvas::isPointSelect(xBGHuman, yCells(), 7 * WindowKit::cellWidth(), 2 * WindowKit::cellHeight())) {
        selectAtPointer();
    }
    if (canTakeOff()) WindowKit::performIfTapped(cmdGo);
}

// The origin and the cell sizes must be the ones paintWornItems uses for the frames, or a tap
// would select a different cell from the one under it.
void TabMySeftNew::selectAtPointer() {
    const int row = cellAt(GameCanvas::py - yCells(), WindowKit::cellHeight(), 1);
    idSelect = row * kColumns + cellAt(GameCanvas::px - xBGHuman, WindowKit::cellWidth(), kColumns + 1);
    GameCanvas::clearKeyPressed();
    GameCanvas::clearKeyHold();
}

void TabMySeftNew::perform(int idAction, const std::any& /*p*/) {
    if (idAction != kTakeOff || !itemFocus) return;
    // The slot is read again here rather than trusting itemFocus, which dates from the last
    // painting; a slot emptied since then sends nothing.
    if (const auto item = wornItem(idSelect)) Service::gI()->GoItemTrangBi(item->itemId);
}

void TabMySeftNew::paint(mGraphics& g) {
    paintBackdrop(g);
    paintExperience(g);
    paintPower(g);
    // This must come before the button, because it sets the itemFocus that canTakeOff reads.
    paintWornItems(g);
    if (canTakeOff()) cmdGo->paint(g);
    if (GameScr::currentCharViewInfo) Char::paintChar(g, xBGHuman + 74, yBGHuman + 120);
}

void TabMySeftNew::paintBackdrop(mGraphics& g) const {
    const int w = Image::getWidth(arrayBGHuman.valueOr(0)), h = Image::getHeight(arrayBGHuman.valueOr(0));
    for (int i = 0; i < arrayBGHuman.size(); ++i) {
        // The first piece gives the size for all of them. Piece 7, for example, is in column 2 of
        // row 1 and is drawn at 3 widths and 2 heights from the origin.
        g.drawImage(arrayBGHuman[i], xBGHuman - 16 + w * (i % kBackdropSide + 1),
                    yBGHuman + h * (i / kBackdropSide + 1));
    }
}

void TabMySeftNew::paintExperience(mGraphics& g) const {
    constexpr int x = xBGHuman - 6, y = yBGHuman + 22;
    const Ref<Char> me = Char::myChar();
    const int w = Image::getWidth(imgExp), h = Image::getHeight(imgExp);
    const int fill = tubeFill(me->cEXP, me->cMaxEXP, h);
    // Only the lowest rows of the picture are drawn, moved down by the part left out, so the tube
    // fills from its foot. With h = 50 and fill = 20, source rows 30 to 49 go to y + 32. The tube
    // is drawn afterwards and lies over the filling.
    if (fill > 0) g.drawRegion(imgExp, 0, h - fill, w, fill, mGraphics::TRANS_NONE, x + 3, y + 2 + h - fill, 0);
    g.drawImage(imgExp_tube, x, y);
    WindowKit::paintCentred(g, imgLevel, x + w / 2 + 2, y + h + 10);
    mFont::tahoma_7b_white->drawString(g, std::to_string(me->clevel), x + w / 2 - 1, y + h + 5, mFont::CENTER);
}

void TabMySeftNew::paintPower(mGraphics& g) const {
    constexpr int x = xBGHuman + widthBGChar / 2 + 10, y = yBGHuman + heightBGChar + 23;
    // The power is the mean of two attributes, rounded down for positive values: 7 and 4 give 5.
    // The sum is formed in 64 bits so that two large values cannot overflow an int.
    const Array<int>& attributes = Char::myChar()->diemTN;
    const std::int64_t power =
        (std::int64_t{attributes.valueOr(kPhysicalAttack)} + attributes.valueOr(kMagicAttack)) / 2;
    WindowKit::paintCentred(g, imgChien_luc, x, y);
    mFont::tahoma_7b_white->drawString(g, std::to_string(power), x, y - 2, mFont::CENTER);
}

void TabMySeftNew::paintWornItems(mGraphics& g) {
    const int w = WindowKit::cellWidth(), h = WindowKit::cellHeight(), top = yCells();
    for (int i = 0; i < kSlots; ++i) {
        const int column = i % kColumns, row = i / kColumns;
        g.drawImage(loadImageInterface::ImgItem, xBGHuman + w * column, top + h * row);
        const Ref<Item> item = wornItem(i);
        // The frame is already drawn at this point, so a slot without a usable item still shows as
        // an empty cell.
        if (!item || !item->template_ || item->template_->id < 0) continue;
        item->paintItem(g, xBGHuman + column * kIconPitch + wOneItem / 2 + 2,
                        top + row * kIconPitch + wOneItem / 2 + 2);
    }
    if (Focus != 1 || idSelect >= kSlots || !Char::myChar()->arrItemBody.has(idSelect)) return;
    itemFocus = wornItem(idSelect);
    if (itemFocus) pulse.paint(g, xBGHuman + w * (idSelect % kColumns) + 4, top + h * (idSelect / kColumns) + 4);
    Paint::paintItemInfo(g, itemFocus, xDetails, yDetails);
}
