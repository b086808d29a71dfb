/*
 * Holds one item as the screens see it: its template, bonuses, place in a view, amount and prices.
 * The template supplies the kind and the icon, and the item adds what differs from one copy to the
 * next. The kind decides the equipment slot through POS_WEARING and whether paintItem writes the
 * quantity, while typeUI decides whether the item counts as shown in a shop.
 */
#pragma once

#include <cstdint>

#include "core/Array.h"
#include "core/Ref.h"
#include "core/mVector.h"
#include "world/item/ItemOption.h"
#include "world/item/ItemTemplate.h"

class EffectCharPaint;
class mBitmap;
class mGraphics;

// An item that somebody owns or sells.
class Item {
public:
    // Values of typeUI.
    static constexpr std::int8_t UI_WEAPON = 2, UI_BAG = 3, UI_BOX = 4, UI_BODY = 5, UI_STACK = 6, UI_STACK_LOCK = 7,
                                 UI_GROCERY = 8, UI_GROCERY_LOCK = 9, UI_UPGRADE = 10, UI_UPPEARL = 11,
                                 UI_UPPEARL_LOCK = -12, UI_SPLIT = 13, UI_STORE = 14, UI_BOOK = 15, UI_LIEN = 16,
                                 UI_NHAN = 17, UI_NGOCBOI = 18, UI_PHU = 19, UI_NONNAM = 20, UI_NONNU = 21,
                                 UI_AONAM = 22, UI_AONU = 23, UI_GANGTAYNAM = 24, UI_GANGTAYNU = 25, UI_QUANNAM = 26,
                                 UI_QUANNU = 27, UI_GIAYNAM = 28, UI_GIAYNU = 29, UI_TRADE = 30, UI_UPGRADE_GOLD = 31,
                                 UI_FASHION = 32, UI_CONVERT = 33, UI_CLANSHOP = 34, UI_ELITES = 35,
                                 UI_AUCTION_SALE = 36, UI_AUCTION_BUY = 37, UI_LUCKY_SPIN = 38, UI_CLAN = 39,
                                 UI_AUTO = 40, UI_MON = 41, UI_NAP_STORE = 42, UI_LUYEN_THACH = 43,
                                 UI_TINH_LUYEN_AO = 44, UI_TINH_LUYEN_THU = 45;
    // Values of ItemTemplate::type. Up to TYPE_QUAT they are weapons.
    static constexpr std::int8_t TYPE_BUA_CHU = 0, TYPE_SACH = 1, TYPE_TRUONG = 2, TYPE_PHAT_TRAN = 3, TYPE_KIEM = 4,
                                 TYPE_CUNG = 5, TYPE_QUYEN_DAU = 6, TYPE_HOAN = 7, TYPE_THUONG = 8, TYPE_CHUY = 9,
                                 TYPE_DAO_NGAN = 10, TYPE_QUAT = 11, TYPE_AO = 12, TYPE_GANG = 13, TYPE_GIAY = 14,
                                 TYPE_DAY_CHUYEN = 15, TYPE_NHAN = 16, TYPE_DAI_LUNG = 17, TYPE_NGOC_BOI = 18,
                                 TYPE_NON = 19, TYPE_BLOOD = 22, TYPE_LEG = 23, TYPE_BLOOD_LOW = 24, TYPE_OTHER = 24,
                                 TYPE_MP = 25;
    static constexpr int TYPE_BODY_MIN = 0, TYPE_BODY_MAX = 15;

    // The kinds that each equipment slot takes.
    static const Array<Array<int>> POS_WEARING;

    // The first slot that takes the kind, or -1.
    static int getPosWearingItem(int type);
    // Takes 22 and 24. TYPE_OTHER is also 24, so an item of that kind passes this test as well,
    // besides fitting the last equipment slot.
    static bool isBlood(int type) { return type == TYPE_BLOOD || type == TYPE_BLOOD_LOW; }
    // Narrower than isBlood: 24 gives true there and false here.
    static bool isHP(int type) { return type == TYPE_BLOOD; }
    static bool isMP(int type) { return type == TYPE_MP; }

    // Looks at typeUI alone, so that field must be set before the answer means anything.
    bool isTypeUIShopView() const;
    // Centred on the point.
    void paintItem(mGraphics& g, int x, int y) const;

    // Empty when the server named a template that it has not sent.
    Ref<ItemTemplate> template_;
    mVector<Ref<ItemOption>> options;
    int itemId = 0, playerId = 0;
    // typeUI takes one of the UI_ values above. Its default of 0 matches none of them, so a new
    // item does not count as being in a shop.
    int typeUI = 0, indexUI = 0;
    // paintItem writes the quantity only from 2 upwards, and only for kinds that pass isBlood or
    // isMP.
    int quantity = 0, value = 0;
    std::int64_t expires = 0;
    bool isExpires = false, isLock = false;
    int sys = 0, upgrade = 0;
    int buyCoin = 0, buyCoinLock = 0, buyGold = 0, buyGoldLock = 0, saleCoinLock = 0;
    // paintItem reads neither this nor indexEff nor img; it draws the icon of the template.
    Ref<EffectCharPaint> eff;
    int indexEff = 0;
    Ref<mBitmap> img;
};
