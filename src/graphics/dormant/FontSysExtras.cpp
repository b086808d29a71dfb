// The renderers by id, the colour tables and the estimating wrap, which the game does not use.

#include "graphics/FontSys.h"
#include "graphics/mFont.h"
#include "platform/Text.h"

namespace {

bool isMini(int id) {
    return id >= 9 && id <= 29;
}

}  // namespace

FontSys::FontSys(int ID, int color) : FontSys(isMini(ID) ? "mini" : "big", ID, color, isMini(ID) ? 7 : 9) {
    yAddFont = isMini(ID) ? 0 : -2;
}

void FontSys::drawStringDoubled(mGraphics& g, const std::string& st, int x, int y, int align) const {
    drawString(g, st, x, y + 1 - yAddFont, align);
    drawString(g, st, x, y - yAddFont, align);
}

Color FontSys::bigColor(int colorId) {
    constexpr Color kRed{1, 0, 0, 1};
    const Array<Color> colors = {kRed, {1, 1, 0, 1}, {0, 1, 0, 1}, {1, 1, 1, 1}, Color::fromRgb(0x009DD4), kRed};
    return colors[colorId - 25];
}

Color FontSys::setColorFont(int colorId) {
    const Array<int> colorJava = {0x000000, 0xFF0000, 0x637DFF, 0xFFFFFF, 0xFFAA00, 0x532905, 0x005325, 0x00CC00,
                                  0x70B474, 0xFFEACC, 0x000000, 0x00FFFF, 0x005325, 0xFFFF00, 0x555555, 0xFF7777,
                                  0x0080FF, 0x84C729, 0xEFEBEF, 0x7A1125, 0xFFDF2F, 0xE44A55, 0x3EF0E3, 0x474747,
                                  0xF59C38, 0xFF0000, 0xFFAA00, 0x00CC00, 0xFFFFFF, 0x637DFF, 0xF59C38};
    return Color::fromRgb(colorJava[colorId]);
}

Array<std::string> FontSys::splitStrInLine(const std::string& src, int lineWidth) const {
    if (Text::length(src) <= 4) return {src};
    return wrap(src, lineWidth, [this](const std::string& line) { return getWidthNotExactOf(line); });
}

Array<std::string> FontSys::splitStringSv(const std::string& text, const std::string& searchStr) {
    return mFont::split(text, searchStr);
}
