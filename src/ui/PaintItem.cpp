/*
 * Draws an item's details as a column of text under its icon. Both paintItemInfo overloads go
 * through paintPanel, which keeps a running y: the head takes kIconBox, each template row
 * kRowHeight, and each option as many rows as paintMultiLine reports. paintMultiLine also reads
 * the scroll state of GameScr::scrMain and adds to GameScr::indexRowMax, so painting has an effect
 * beyond the canvas.
 */
#include "game/GameScr.h"
#include "graphics/SmallImage.h"
#include "graphics/StaticObj.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "ui/Paint.h"
#include "ui/Scroll.h"
#include "ui/text/T.h"
#include "world/item/Item.h"

namespace {

constexpr int kRowHeight = 12;
constexpr int kIconBox = 28;
constexpr int kOptionIndent = 8, kOptionWidth = 140;
constexpr const char* kAny = "Tất cả";
constexpr const char* kEveryClass = "Thể, Ảo, Khí";

// A negative id stands for no restriction and gives `any` instead of a name.
std::string nameOf(const Array<std::string>& names, int id, const char* any) {
    return id < 0 ? any : names.valueOr(id);
}

Array<std::string> detailRows(const ItemTemplate& item, const char* anyClass, bool withPrice) {
    Array<std::string> rows;
    // Types that isMP or isBlood accepts get no gender, class or country. For the rest, a negative
    // gender adds no row, while a negative class or country still does.
    if (!Item::isMP(item.type) && !Item::isBlood(item.type)) {
        if (item.gender >= 0) rows.push_back(std::string("Giới tính: ") + (item.gender == 0 ? "Nam" : "Nữ"));
        rows.push_back("Class: " + nameOf(T::nameClass, item.clazz, anyClass));
        rows.push_back("Quốc gia: " + nameOf(T::typeCountry, item.quocgia, kAny));
    }
    if (withPrice) rows.push_back("Giá: " + std::to_string(item.gia));
    for (const std::string& line : item.despaint) rows.push_back(line);
    return rows;
}

void paintHead(mGraphics& g, const Ref<ItemTemplate>& item, int x, int y) {
    // The box is drawn even without a template, and a template with id -1 gets its icon but no
    // name or level.
    g.drawImage(loadImageInterface::ImgItem, x + 12, y + 12, StaticObj::VCENTER_HCENTER);
    if (!item) return;
    SmallImage::drawSmallImage(g, item->iconID, x + 12, y + 12, mGraphics::TRANS_NONE, StaticObj::VCENTER_HCENTER);
    if (item->id == -1) return;
    mFont::tahoma_7_white->drawString(g, item->name, x + kIconBox, y, mFont::LEFT);
    mFont::tahoma_7_white->drawString(g, "Lv: " + std::to_string(item->level), x + kIconBox, y + kRowHeight,
                                      mFont::LEFT);
}

void paintPanel(mGraphics& g, const Ref<Item>& item, int x, int y, const char* anyClass, bool withPrice) {
    if (!item) return;
    paintHead(g, item->template_, x, y);
    y += kIconBox;
    if (item->template_) {
        for (const std::string& row : detailRows(*item->template_, anyClass, withPrice)) {
            mFont::tahoma_7_white->drawString(g, row, x, y, mFont::LEFT);
            y += kRowHeight;
        }
    }
    for (const Ref<ItemOption>& option : item->options) {
        const std::string text = item->isTypeUIShopView() ? option->getOptionShopString() : option->getOptionString();
        // An option wrapped into 2 lines moves the next one down by 24.
        y += kRowHeight * Paint::paintMultiLine(g, mFont::tahoma_7_blue, text, x + kOptionIndent, y, mFont::LEFT);
    }
}

}  // namespace

void Paint::paintItemInfo(mGraphics& g, const Ref<Item>& itemInfo, int x, int y) {
    paintPanel(g, itemInfo, x, y, kEveryClass, false);
}

// Even with paintGia false this differs from the other overload: an unrestricted class reads kAny
// instead of kEveryClass.
void Paint::paintItemInfo(mGraphics& g, const Ref<Item>& itemInfo, int x, int y, bool paintGia) {
    paintPanel(g, itemInfo, x, y, kAny, paintGia);
}

int Paint::paintMultiLine(mGraphics& g, const Ref<mFont>& f, const std::string& str, int x, int y, int align) {
    const Array<std::string> lines = f->splitFontArray(str, kOptionWidth);
    const Scroll& list = *GameScr::scrMain;
    for (int i = 0; i < lines.size(); ++i) {
        const int listY = i * list.ITEM_SIZE;
        const bool inView = y + listY >= list.cmy - kRowHeight && listY < list.cmy + GameScr::popupH - 44;
        // The first line skips the view test. Lines left undrawn still count in the result, so the
        // caller's y does not depend on the scroll position.
        if (i == 0 || inView) f->drawString(g, lines[i], x, y + i * kRowHeight, align);
        if (i > 0) ++GameScr::indexRowMax;
    }
    return lines.size();
}
