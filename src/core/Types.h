/*
 * Names the byte values for chat kinds, object categories and party actions. Each group counts
 * from 0 on its own, so 2 may be CHAT_FRIEND, CAT_NPC or OUT_PARTY, and a value means something
 * only together with its group.
 */
#pragma once

#include <cstdint>

// Codes that the client shares with the game server.

struct Type_Chat {
    static constexpr std::int8_t CHAT_MAP = 0, CHAT_WORLD = 1, CHAT_FRIEND = 2;
};

struct Type_Object {
    static constexpr std::int8_t CAT_PLAYER = 0, CAT_MONSTER = 1, CAT_NPC = 2, CAT_ITEM = 3, CAT_POTION = 4,
                                 CAT_ITEM_QUEST = 5;
};

struct Type_Party {
    static constexpr std::int8_t INVITE_PARTY = 0, ACCEPT_INVITE_PARTY = 1, OUT_PARTY = 2, REQUEST_JOIN_PARTY = 3,
                                 KICK_OUT_PARTY = 4, CHANGE_BOSS_PARTY = 5, GET_INFOR_PARTY = 6, GET_INFOR_NEARCHAR = 7,
                                 DISBAND_PARTY = 8;
};
