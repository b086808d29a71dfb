/*
 * Matches item kinds to equipment slots, tells shop views from other item views, and draws an
 * item's icon.
 */
#include "world/item/Item.h"

#include <algorithm>

#include "graphics/SmallImage.h"
#include "graphics/StaticObj.h"
#include "graphics/mFont.h"

// The index is the slot number, so reordering the rows would change the result of
// getPosWearingItem.
const Array<Array<int>> Item::POS_WEARING = {
    {TYPE_NON},
    {TYPE_NGOC_BOI},
    {TYPE_DAY_CHUYEN},
    {TYPE_GANG},
    {TYPE_AO},
    {TYPE_PHAT_TRAN, TYPE_TRUONG, TYPE_HOAN, TYPE_QUYEN_DAU, TYPE_KIEM, TYPE_QUAT, TYPE_BUA_CHU, TYPE_SACH, TYPE_THUONG,
     TYPE_CUNG, TYPE_DAO_NGAN, TYPE_CHUY},
    {TYPE_NHAN},
    {TYPE_DAI_LUNG},
    {TYPE_NHAN},
    {TYPE_GIAY},
    {TYPE_BLOOD},
    {TYPE_LEG},
    {TYPE_OTHER},
};

int Item::getPosWearingItem(int type) {
    // TYPE_NHAN stands in slots 6 and 8, and the search stops at 6. A caller that wants the second
    // slot must handle it itself.
    for (int slot = 0; slot < POS_WEARING.size(); ++slot) {
        const Array<int>& kinds = POS_WEARING[slot];
        if (std::find(kinds.begin(), kinds.end(), type) != kinds.end()) return slot;
    }
    return -1;
}

bool Item::isTypeUIShopView() const {
    // The range runs from 14 to 29. The locked views UI_STACK_LOCK and UI_GROCERY_LOCK are not
    // shop views.
    return typeUI == UI_WEAPON || typeUI == UI_STACK || typeUI == UI_GROCERY ||
           (typeUI >= UI_STORE && typeUI <= UI_GIAYNU) || typeUI == UI_FASHION || typeUI == UI_CLANSHOP;
}

void Item::paintItem(mGraphics& g, int x, int y) const {
    if (!template_) return;
    SmallImage::drawSmallImage(g, template_->iconID, x, y, mGraphics::TRANS_NONE, StaticObj::VCENTER_HCENTER);
    // Only these kinds show a number; a stack of another kind looks like a single item.
    if (quantity > 1 && (isBlood(template_->type) || isMP(template_->type))) {
        mFont::tahoma_7_white->drawString(g, std::to_string(quantity), x + 12, y + 2, mFont::RIGHT);
    }
}
