/*
 * Gives both directions of the game server traffic one set of command numbers: Service puts them
 * into outgoing messages, and the table in Controller.cpp matches incoming ones against them. A
 * request and its answer often share a number, so its payload may differ by direction. Values must
 * fit a signed byte, the type of Message::command.
 */
#pragma once

#include <cstdint>

// The command numbers of the game server's protocol.
struct Cmd {
    static constexpr std::int8_t LOGIN = 1;
    static constexpr std::int8_t CHAR_INFO = 3;
    static constexpr std::int8_t PLAYER_MOVE = 4;
    static constexpr std::int8_t PLAYER_INFO = 5;
    static constexpr std::int8_t REQUEST_MONSTER_INFO = 6;
    static constexpr std::int8_t PLAYER_REMOVE = 7;
    // Arrives from the game server only; the player's own attacks leave through
    // RoomConnectionHandler.
    static constexpr std::int8_t ATTACK = 8;
    static constexpr std::int8_t ITEM = 9;
    static constexpr std::int8_t CHANGE_MAP = 10;
    static constexpr std::int8_t SELECT_CHAR = 11;
    static constexpr std::int8_t CREATE_CHAR = 12;
    static constexpr std::int8_t GIVEUP_ITEM = 13;
    static constexpr std::int8_t PICK_REMOVE_ITEM = 14;
    static constexpr std::int8_t ADD_BASE_POINT = 16;
    static constexpr std::int8_t NPC_REQUEST = 17;
    static constexpr std::int8_t BUY_ITEM_FROM_SHOP = 18;
    static constexpr std::int8_t CHAT = 19;
    static constexpr std::int8_t COME_HOME_DIE = 20;
    static constexpr std::int8_t REGISTER = 23;
    static constexpr std::int8_t MENU_NPC = 24;
    static constexpr std::int8_t CHAR_LIST = 27;
    static constexpr std::int8_t GET_ITEM_INVENTORY = 30;
    static constexpr std::int8_t DROP_ITEM = 31;
    static constexpr std::int8_t PARTY = 32;
    static constexpr std::int8_t XP_CHAR = 33;
    // One number covers the whole trade dialogue: the first payload byte, a Contans value, tells
    // an invitation from a move or a cancellation.
    static constexpr std::int8_t TRADE = 34;
    static constexpr std::int8_t SKILL_CHAR = 35;
    static constexpr std::int8_t TAKE_OFF_ = 36;
    static constexpr std::int8_t DIALOG = 37;
    static constexpr std::int8_t DIE = 39;
    static constexpr std::int8_t FRIEND = 40;
    static constexpr std::int8_t QUEST = 43;
    static constexpr std::int8_t NPC = 44;
    static constexpr std::int8_t CHANGE_REGION = 45;
    static constexpr std::int8_t REQUEST_REGION = 46;
    static constexpr std::int8_t SELL_ITEM = 51;
    static constexpr std::int8_t SERVER_CHAT = 52;
    static constexpr std::int8_t REMOVE_TARGET = 53;
    static constexpr std::int8_t REQUEST_SHOP = 54;
    // Sent without a payload to ask for the shop menus, and received again with the answer.
    static constexpr std::int8_t CMD_DYNAMIC_MENU = 55;
    static constexpr std::int8_t NPC_TEAMPLATE = 57;
    static constexpr std::int8_t MAP_TEAMPLATE = 58;
    static constexpr std::int8_t CHAR_SKILL_STUDIED = 60;
    static constexpr std::int8_t COMPETED_ATTACK = 62;
    static constexpr std::int8_t STATUS_ATTACK = 63;
    static constexpr std::int8_t UPDATE_CHAR = 64;
    // A negative number is a byte above 127: -56 has the same bits as 200, so Message(200) also
    // ends up with this command.
    static constexpr std::int8_t REQUEST_IMAGE = -56;
    static constexpr std::int8_t KEY_WINDOWPHONE = -127;
    static constexpr std::int8_t FULL_SIZE = -126;
    static constexpr std::int8_t CMD_FULL_SIZE = 127;
};
