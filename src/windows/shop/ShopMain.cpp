/*
 * Runs the shop window: a column of menu tabs, a scrolling shelf of goods and a side panel about
 * the selected item. The tabs are built once from the shared tables, and showMenu either switches
 * to a list that is there or asks the server for it. The selection lives in the shared scroller,
 * whose grid is set while painting, and selectedItem looks it up in the current menu's list. A
 * purchase goes from the button through a yes/no question back into perform, which sends it.
 */
#include "windows/shop/ShopMain.h"

#include <algorithm>

#include "app/GameCanvas.h"
#include "graphics/Image.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "graphics/mGraphics.h"
#include "net/Service.h"
#include "ui/Command.h"
#include "ui/Paint.h"
#include "ui/Scroll.h"
#include "ui/input/TField.h"
#include "windows/common/WindowKit.h"
#include "windows/shop/ShopTables.h"
#include "world/character/Char.h"
#include "world/item/Item.h"

namespace {

constexpr int kAskToBuy = 1, kShowMenu = 2, kBuy = 100;
constexpr int kWidth = 180, kHeight = 232, kPanelWidth = 170, kPanelHeight = 230, kGap = 4, kRimOutset = 3;
constexpr int kColumns = 4, kCellPitch = 34, kRowPitch = 50, kGridTop = 50, kGridHeight = 162;

// What the question named.
struct Order {
    int idmenu, position, itemId;
};

// The list may be replaced while the question is open, so the position must still hold the item
// that was named. If the order says position 3 and id 40, and a new list has id 41 there, nothing
// is sent.
void buy(const Order& order) {
    const auto goods = ShopTables::itemshop.get(order.idmenu);
    const Ref<Item> item = goods ? goods->valueOr(order.position) : nullptr;
    if (item && item->itemId == order.itemId) Service::gI()->BuyItemShop(order.idmenu, order.position);
}

}  // namespace

// Panel, gap, goods frame and tab column are centred as one block, kept at least 2 pixels from the
// left edge. The height of the canvas limits the top: on one 240 high, a top of 20 becomes min(20,
// 240 - 232 - 3) = 5.
ShopMain::ShopMain(int /*x*/, int top)
    // The grid frame is the taller of the two; the rims and the panel's ornament reach three pixels further down.
    : y(std::min(top, GameCanvas::h - kHeight - kRimOutset)),
      xsub(std::max(2, GameCanvas::hw - (kWidth + kPanelWidth + kGap + WindowKit::tabWidth()) / 2)),
      imgCoins1(GameCanvas::loadImage("/GuiKovalt/myseft/coins1.png")),
      imgCoins2(GameCanvas::loadImage("/GuiKovalt/myseft/coins2.png")) {
    if (!scrMain) scrMain = makeRef<Scroll>();
    x = xsub + kPanelWidth + kGap + 5;
    // The pieces of a shelf, from left to right.
    for (const int n : {1, 2, 3, 5}) {
        arrayBGShop.push_back(GameCanvas::loadImage("/GuiKovalt/shop/shell_" + std::to_string(n) + ".png"));
    }

    const int xMenu = xsub + kPanelWidth + kGap + kWidth;
    for (int tab = 0; tab < nameMenu.size(); ++tab) {
        auto button =
            WindowKit::makeTabButton(nameMenu[tab], this, kShowMenu, xMenu - 8, y + 40 + tab * WindowKit::tabPitch());
        // The tab carries the menu id as an int, which perform and isCurrent cast back.
        button->p = idMenu.valueOr(tab);
        cmdShop.push_back(button);
    }

    const int w = Image::getWidth(loadImageInterface::img_use), h = Image::getHeight(loadImageInterface::img_use);
    cmdMua = WindowKit::makeWideButton("Mua ngay", this, kAskToBuy, xsub + kPanelWidth / 2 - w / 2 + 7,
                                       y + kPanelHeight - 2 * h - 2);
    tfsl = makeRef<TField>(cmdMua->x, cmdMua->y - 25);
    tfsl->width = w;
}

void ShopMain::selectFirstTab() {
    // Set before the call because showMenu leaves the current menu alone when the list is absent.
    // The first tab is thus marked as current while its goods are still on the way.
    indexidmenu = idMenu.valueOr(0);
    showMenu(indexidmenu);
}

// Without a list only the request goes out, and the window stays on the menu it was showing.
void ShopMain::showMenu(int idmenu) {
    if (itemshop.containsKey(idmenu)) {
        indexidmenu = idmenu;
    } else {
        Service::gI()->requestShop(idmenu);
    }
}

// Null when the current menu has no list or the scroller's index has no item in it. Callers test
// for null instead of checking the range.
Ref<Item> ShopMain::selectedItem() {
    const auto goods = itemshop.get(indexidmenu);
    return goods ? goods->valueOr(scrMain->selectedItem) : nullptr;
}

void ShopMain::SetPosClose(const Ref<Command>& cmd) const {
    WindowKit::placeClose(cmd, x + kWidth, y);
}

void ShopMain::update() {
    pulse.update();
}

void ShopMain::updateKey() {
    scrMain->updatecm();
    scrMain->updateKey();
    // Drops an index without goods. Six goods fill two rows of four and leave cells 6 and 7 empty,
    // and a change of tab can leave an index beyond the end of a shorter list.
    if (!selectedItem()) scrMain->selectedItem = -1;
    WindowKit::performIfTapped(cmdMua);
    for (const auto& tab : cmdShop) WindowKit::performIfTapped(tab);
    tfsl->update();
}

// The payload must fit the action, an int for kShowMenu and an Order for kBuy; std::any_cast
// throws on another type.
void ShopMain::perform(int idAction, const std::any& p) {
    if (idAction == kAskToBuy) askToBuy();
    if (idAction == kShowMenu) showMenu(std::any_cast<int>(p));
    if (idAction == kBuy) {
        buy(std::any_cast<Order>(p));
        GameCanvas::endDlg();
    }
}

void ShopMain::askToBuy() {
    const Ref<Item> item = selectedItem();
    // The template supplies the name and the price, so without one there is nothing to ask.
    if (!item || !item->template_) return;
    // The order is fixed when the question is put, so a later change of tab or selection does not
    // alter what a yes buys.
    WindowKit::askYesNo(
        "Bạn có muốn mua " + item->template_->name + " với giá " + std::to_string(item->template_->gia) + "?", this,
        kBuy, Order{indexidmenu, scrMain->selectedItem, item->itemId});
}

void ShopMain::paint(mGraphics& g) {
    WindowKit::paintVeil(g);
    // The other tabs go behind the frame, the current one over it.
    for (const auto& tab : cmdShop) {
        if (!isCurrent(*tab)) tab->paintFocus(g, false);
    }
    Paint::paintFrameKovalt(x, y, kWidth, kHeight, g);
    // The captions go by tab, and the server's menu ids need not be tab positions.
    Paint::PaintBoxName(nameMenu.valueOr(tabOfMenu(indexidmenu)), x + 55, 20, 70, g);
    Paint::SubFrame(xsub, y, kPanelWidth, kPanelHeight, g);

    const Ref<Item> item = selectedItem();
    if (item) {
        mFont::tahoma_7_white->drawString(g, "Số lượng: ", xsub + 10, cmdMua->y - 24, mFont::LEFT);
        cmdMua->paint(g);
        paintPurse(g);
    }
    if (const auto goods = itemshop.get(indexidmenu)) paintGoods(g, *goods);
    // Drawn even before its list arrives, so that the tab column has no gap.
    for (const auto& tab : cmdShop) {
        if (isCurrent(*tab)) tab->paintFocus(g, true);
    }
    if (!item) return;
    Paint::paintItemInfo(g, item, xsub + 10, y + 10, true);
    tfsl->paint(g);
}

bool ShopMain::isCurrent(const Command& tab) {
    return std::any_cast<int>(tab.p) == indexidmenu;
}

void ShopMain::paintPurse(mGraphics& g) const {
    const Ref<Char> me = Char::myChar();
    const int bottom = y + 225, yText = bottom - Image::getHeight(imgCoins1) / 2 - 2;
    const int xSecond = xsub + Image::getWidth(imgCoins2);
    g.drawImage(imgCoins1, xsub, bottom - Image::getHeight(imgCoins1) - 1);
    mFont::tahoma_7b_white->drawString(g, std::to_string(me->xu), xsub + 25, yText, mFont::LEFT);
    g.drawImage(imgCoins2, xSecond + 6, bottom - Image::getHeight(imgCoins2) - 1);
    mFont::tahoma_7b_white->drawString(g, std::to_string(me->luong), xSecond + 33, yText, mFont::LEFT);
}

void ShopMain::paintGoods(mGraphics& g, const Array<Ref<Item>>& goods) const {
    // Restores the graphics state on return, so the clip of the grid does not cut the tab and item
    // details painted afterwards.
    const mGraphics::Saved saved(g);
    // Rounds up, so 9 goods take (9 + 3) / 4 = 3 rows.
    const int rows = (goods.size() + kColumns - 1) / kColumns;
    scrMain->setStyleWH(rows, kCellPitch, kRowPitch, x + 25, y + kGridTop, 125, kGridHeight, true, kColumns);
    scrMain->setClip(g, x, y + kGridTop, kWidth, kGridHeight);

    // The width of the first piece is the step for all of them.
    const int piece = Image::getWidth(arrayBGShop[0]);
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < arrayBGShop.size(); ++i) {
            g.drawImage(arrayBGShop[i], x - 30 + (i + 1) * piece, y + 70 + row * kRowPitch);
        }
    }
    const int inset = WindowKit::cellWidth() / 4;
    for (int k = 0; k < goods.size(); ++k) {
        // Item 6 stands in column 2 of row 1, at left = x + 68 and top = y + 50.
        const int left = x + kCellPitch * (k % kColumns), top = y + kRowPitch * (k / kColumns);
        WindowKit::paintCentred(g, loadImageInterface::ImgItem, left + 37, top + 64);
        goods[k]->paintItem(g, left + 37, top + 64);
    }
    // Checked here too, since a paint can come before updateKey has dropped an index that no
    // longer fits.
    if (const int s = scrMain->selectedItem; s >= 0 && s < goods.size()) {
        pulse.paint(g, x + kCellPitch * (s % kColumns) - inset + 34, y + kRowPitch * (s / kColumns) - inset + 61);
    }
}
