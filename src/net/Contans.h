#pragma once

#include <cstdint>

struct Contans {
    // The first payload byte of a trade message.
    static constexpr std::int8_t INVITE_TRADE = 0, ACCEPT_INVITE_TRADE = 1, MOVE_ITEM_TRADE = 2, TRADE = 3,
                                 CANCEL_TRADE = 4, END_TRADE = 5, LOCK_TRADE = 6, MOVE_MONEY = 7;

    // Action ids of the windows' buttons, menus and icons. Different listeners share some values.
    static constexpr std::int8_t UN_FRIEND = 11, CHAT_PRIVATE = 12, BUTTON_SEND = 13, BUTTON_ICON_CHAT = 14;
    static constexpr int BUTTON_ICON_CHAT_WORLD = 15, MENU_LIST_FRIEND = 16, MENU_LIST_PARTY = 17,
                         MENU_CHAT_PRIVATE = 18, MENU_CHAT_WORLD = 19, MENU_BAG = 20, BUTTON_SEND_CHAT_WORLD = 21,
                         BUTTON_OPEN = 22, MENU_QUEST = 23;
    static constexpr int BUTTON_TAB_BAG = 24, BUTTON_TAB_INFO_CHAR = 25, BUTTON_TAB_MYSEFT_NEW = 26, CHAR_BROAD = 27,
                         CMD_TAB_CLOSE = 28;
    static constexpr int BTN_SELECT = 29, BTN_lEFT_ARROW = 30, BTN_RIGHT_ARROW = 31, BTN_TRADE = 32, BTN_USE_ITEM = 33,
                         BTN_DROP_ITEM = 34, BTN_SALE_ITEM = 35;
    static constexpr int ICON_CHAR = 35, ICON_MISSION = 36, ICON_SHOP = 37, ICON_TRADE = 38, ICON_CONTACT = 39,
                         ICON_SUB_FRIEND = 40, ICON_SUB_TEAM = 41, ICON_TEAM = 42, ICON_GIAOTIEP = 43, ICON_LOGOUT = 44,
                         ICON_IMPROVE = 45, ICON_DEO_CO = 46;
    static constexpr int SKILL0 = 42, SKILL1 = 43, SKILL2 = 44, SKILL3 = 45, SKILL4 = 46;
};

// The first payload byte of a friend message.
struct Type_Friend {
    static constexpr std::int8_t INVITE = 0, ACCEPT = 1, REMOVE = 2, LIST = 3;
};
