/*
 * Draws bold text with the dark font passed along for its shadow; red, yellow and green numbers
 * pick their own font, and every other number gives white.
 */
#include "windows/dormant/AvMain.h"

#include "graphics/mFont.h"

namespace {

Ref<mFont> fontOf(int color) {
    switch (color) {
        case mFont::RED: return mFont::tahoma_7b_red;
        case mFont::YELLOW: return mFont::tahoma_7b_yellow;
        case mFont::GREEN: return mFont::tahoma_7b_green;
        default: return mFont::tahoma_7b_white;
    }
}

}  // namespace

void AvMain::Font3dColor(mGraphics& g, const std::string& str, int x, int y, int ar, int color) {
    fontOf(color)->drawString(g, str, x, y, ar, mFont::tahoma_7b_dark);
}
