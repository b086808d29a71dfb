#pragma once

// A numbering of the keypad. From UP on it differs from KeyIndex, which the canvas uses.
struct Key {
    static constexpr int NUM0 = 0, NUM1 = 1, NUM2 = 2, NUM3 = 3, NUM4 = 4, NUM5 = 5, NUM6 = 6, NUM7 = 7, NUM8 = 8,
                         NUM9 = 9, STAR = 10, BOUND = 11, UP = 12, DOWN = 13, LEFT = 14, RIGHT = 15, FIRE = 16,
                         LEFT_SOFTKEY = 17, RIGHT_SOFTKEY = 18, CLEAR = 19, BACK = 20;
};

struct KeyConstant {
    static constexpr int KEY_NUM0 = 0, KEY_NUM1 = 1, KEY_NUM2 = 2, KEY_NUM3 = 3, KEY_NUM4 = 4, KEY_NUM5 = 5,
                         KEY_NUM6 = 6, KEY_NUM7 = 7, KEY_NUM8 = 8, KEY_NUM9 = 9, KEY_STAR = 10, KEY_BOUND = 11,
                         KEY_UP = 12, KEY_DOWN = 13, KEY_LEFT = 14, KEY_RIGHT = 15, KEY_FIRE = 16,
                         KEY_LEFT_SOFTKEY = 17, KEY_RIGHT_SOFTKEY = 18, KEY_CLEAR = 19, KEY_BACK = 20;
};
