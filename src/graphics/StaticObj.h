/*
 * Gathers constants and two lookup tables, with no state that changes.
 */
#pragma once

#include "core/Array.h"
#include "graphics/mGraphics.h"

// Constants that several parts of the game share.
struct StaticObj {
    // Each anchor joins one vertical and one horizontal flag with a bitwise or, so code can still
    // test either part alone.
    static constexpr int TOP_CENTER = mGraphics::TOP | mGraphics::HCENTER;
    static constexpr int TOP_LEFT = mGraphics::TOP | mGraphics::LEFT;
    static constexpr int TOP_RIGHT = mGraphics::TOP | mGraphics::RIGHT;
    static constexpr int BOTTOM_HCENTER = mGraphics::BOTTOM | mGraphics::HCENTER;
    static constexpr int BOTTOM_LEFT = mGraphics::BOTTOM | mGraphics::LEFT;
    static constexpr int BOTTOM_RIGHT = mGraphics::BOTTOM | mGraphics::RIGHT;
    static constexpr int VCENTER_HCENTER = mGraphics::VCENTER | mGraphics::HCENTER;
    static constexpr int VCENTER_LEFT = mGraphics::VCENTER | mGraphics::LEFT;

    // By background type: the sky, and the picture number of each layer (-1 for none).
    static inline const Array<int> SKYCOLOR = {0x55AAEE, 0x4880F8, 0x101010, 0x1FC3F5, 0x1FC3F5, 0x000000, 0xA0D8F8,
                                               0x268DC6, 0x171808, 0xFFBFBC, 0x000000, 0x139CAA, 0x139CAA};
    // Shares its index with SKYCOLOR; both hold 13 entries, so a new type needs one in each. Type
    // 5 has a black sky, picture 4 in its first and last layers, and none in the two between.
    static inline const Array<Array<int>> TYPEBG = {
        {0, 0, 0, 0}, {1, 1, 1, -1},  {2, 2, 2, 2}, {2, 2, 2, -1},  {3, 3, 3, 3},    {4, -1, -1, 4},  {5, 5, 5, -1},
        {6, 6, 6, 5}, {7, 7, -1, -1}, {8, 8, 8, 7}, {9, -1, -1, 8}, {10, -1, -1, 9}, {11, -1, -1, -1}};

    static constexpr const char* SAVE_SKILL = "skill";
    static constexpr const char* SAVE_VERSIONUPDATE = "versionUpdate";
    static constexpr const char* SAVE_KEYKILL = "keyskill";
    static constexpr const char* SAVE_ITEM = "item";

    // Numbers repeat between the groups below: 3 is FALL_RIGHT, TYPE_PLAYER, TYPE_LIEN and
    // FOCUS_PLAYER. Compare a value only with constants of its own group.
    static constexpr int NORMAL = 0, UP_FALL = 1, UP_RUN = 2, FALL_RIGHT = 3, FALL_LEFT = 4;
    static constexpr int MOD_ATTACK_ME = 100;
    static constexpr int TYPE_PLAYER = 3;
    // The values skip 10 and 12 to 14, so they do not form an unbroken range to loop over.
    static constexpr int TYPE_NON = 0, TYPE_VUKHI = 1, TYPE_AO = 2, TYPE_LIEN = 3, TYPE_TAY = 4, TYPE_NHAN = 5,
                         TYPE_QUAN = 6, TYPE_BOI = 7, TYPE_GIAY = 8, TYPE_PHU = 9, TYPE_OTHER = 11, TYPE_CRYSTAL = 15;
    static constexpr int FOCUS_MOD = 1, FOCUS_ITEM = 2, FOCUS_PLAYER = 3, FOCUS_ZONE = 4, FOCUS_NPC = 5;
};
