#pragma once

#include <cstdint>

// The categories of objects on a map.
struct Const {
    static constexpr std::int8_t CAT_PLAYER = 0, CAT_MONSTER = 1, CAT_NPC = 2, CAT_ITEM = 3, CAT_POTION = 4,
                                 CAT_ITEM_QUEST = 5, CAT_MATERIAL = 7;
};
