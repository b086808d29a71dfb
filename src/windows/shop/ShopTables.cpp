/*
 * Finds a menu's tab by its server id and turns a list of template ids into the items the shop
 * window shows.
 */
#include "windows/shop/ShopTables.h"

#include "world/item/Item.h"
#include "world/item/ItemTemplates.h"

int ShopTables::tabOfMenu(int idmenu) {
    for (int tab = 0; tab < idMenu.size(); ++tab) {
        if (idMenu[tab] == idmenu) return tab;
    }
    return -1;
}

void ShopTables::getItemList(int idmenu, const Array<std::int16_t>& itemtemplate) {
    if (tabOfMenu(idmenu) < 0) return;
    auto goods = makeRef<Array<Ref<Item>>>();
    for (const std::int16_t id : itemtemplate) {
        auto item = makeRef<Item>();
        item->itemId = id;
        item->template_ = ItemTemplates::get(id);
        goods->push_back(item);
    }
    // A later list for the same menu takes the place of this one.
    itemshop.put(idmenu, goods);
}
