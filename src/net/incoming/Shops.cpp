/*
 * Fills the shared shop tables: first the menus, as three lists with one index for each tab, then
 * the goods of one menu, which are handed on as template ids.
 */
#include <string>

#include "net/Message.h"
#include "net/incoming/Incoming.h"
#include "windows/shop/ShopTables.h"

void Incoming::onShopMenus(Message& msg) {
    myReader& in = msg.reader();
    const int count = in.readByte();
    ShopTables::idMenu = Array<int>(count);
    ShopTables::nameMenu = ShopTables::dis = Array<std::string>(count);
    for (int tab = 0; tab < count; ++tab) {
        ShopTables::idMenu[tab] = in.readByte();
        ShopTables::nameMenu[tab] = in.readUTF();
        ShopTables::dis[tab] = in.readUTF();
    }
}

void Incoming::onShopGoods(Message& msg) {
    myReader& in = msg.reader();
    // Cleared before the menu is checked, so an unknown menu leaves no goods behind, while
    // indexidmenu keeps its former value.
    ShopTables::idItemtemplate.clear();
    const int menu = in.readByte();
    // The window would turn to a tab that it does not have.
    if (ShopTables::tabOfMenu(menu) < 0) return;
    ShopTables::indexidmenu = menu;
    ShopTables::idItemtemplate.resize(in.readShort());
    for (std::int16_t& id : ShopTables::idItemtemplate) id = in.readShort();
    ShopTables::getItemList(ShopTables::indexidmenu, ShopTables::idItemtemplate);
}
