#pragma once

#include <string>

class mGraphics;

struct AvMain {
    // A text over its shadow. `color` is one of mFont's colour numbers.
    static void Font3dColor(mGraphics& g, const std::string& str, int x, int y, int ar, int color);
};
