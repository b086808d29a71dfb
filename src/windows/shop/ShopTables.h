#pragma once

#include <cstdint>
#include <string>

#include "core/Array.h"
#include "core/Ref.h"
#include "core/mHashtable.h"

class Item;

// The shop's menus and goods as the server sent them. The window makes its tab buttons from these.
struct ShopTables {
    // By tab position: the server's id of the menu, its caption and its description.
    static inline Array<int> idMenu;
    static inline Array<std::string> nameMenu, dis;
    // By menu id; a menu has no entry until its list arrives.
    static inline mHashtable<int, Ref<Array<Ref<Item>>>> itemshop;
    // The id of the menu shown.
    static inline int indexidmenu = 0;
    static inline Array<std::int16_t> idItemtemplate;

    static bool isOpen() { return !nameMenu.empty(); }
    // -1 for an id that no tab has.
    static int tabOfMenu(int idmenu);
    // Stores a menu's list. One for an unknown menu is ignored.
    static void getItemList(int idmenu, const Array<std::int16_t>& itemtemplate);
};
