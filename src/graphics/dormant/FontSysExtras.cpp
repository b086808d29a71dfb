// The fonts by id, the colour and letter tables, and the text helpers that the game does not use.

#include "graphics/FontSys.h"
#include "graphics/mFont.h"
#include "platform/Text.h"

namespace {

// Both ends count: ids 9 to 29 are mini, and the others are big.
bool isMini(int id) {
    return id >= 9 && id <= 29;
}

}  // namespace

// Lowercase letters come first and their capitals follow in the same order, 67 places further on.
// Held as UTF-32, so an index counts letters, not bytes.
const std::u32string_view FontSys::st1 =
    U"áàảãạăắằẳẵặâấầẩẫậéèẻẽẹêếềểễệíìỉĩịóòỏõọôốồổỗộơớờởỡợúùủũụưứừửữựýỳỷỹỵđ"
    U"ÁÀẢÃẠĂẮẰẲẴẶÂẤẦẨẪẬÉÈẺẼẸÊẾỀỂỄỆÍÌỈĨỊÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢÚÙỦŨỤƯỨỪỬỮỰÝỲỶỸỴĐ";
const std::string_view FontSys::st2 =
    "\xE1\xE0\xE4\xE3\xD5\xE5\xA1\xA2\xC6\xC7\xA3\xE2\xA4\xA5\xA6\xE7\xA7\xE9\xE8\xEB\xA8\xA9\xEA\xAA\xAB\xAC\xAD"
    "\xAE\xED\xEC\xEF\xEE\xB8\xF3\xF2\xF6\xF5\xF7\xF4\xAF\xB0\xB1\xB2\xB5\xBD\xBE\xB6\xB7\xDE\xFE\xFA\xF9\xFC\xFB"
    "\xF8\xDF\xD1\xD7\xD8\xE6\xF1\xFD\xCF\xD6\xDB\xDC\xF0\xC1\xC0\xC4\xC3\x80\xC5\x81\x82\x02\x05\x83\xC2\x84\x85"
    "\x86\x06\x87\xC9\xC8\xCB\x88\x89\xCA\x8A\x8B\x8C\x8D\x8E\xCD\xCC\x9B\xCE\x98\xD3\xD2\x99\xA0\x9A\xD4\x8F\x90"
    "\x91\x92\x93\xB4\x95\x96\x97\xB3\x94\xDA\xD9\x9C\x9D\x9E\xBF\xBA\xBB\xBC\xFF\xB9\xDD\x9F\x14\x19\x1E\xD0";

FontSys::FontSys(int ID, int color, int secondColor)
    : FontSys(isMini(ID) ? "mini" : "big", ID, color, isMini(ID) ? 7 : 9) {
    // Runs after the delegated constructor, so these two values replace whatever it set.
    yAddFont = isMini(ID) ? 0 : -2;
    cl2 = secondColor;
}

void FontSys::drawString(mGraphics& g, const std::string& st, int x, int y, int align, const FontSys& /*font*/) const {
    // Draws the text twice in this same font, first one unit lower, so the second pass lies on
    // top. A big font, with its -2, draws at y + 3 and then y + 2.
    drawString(g, st, x, y + 1 - yAddFont, align);
    drawString(g, st, x, y - yAddFont, align);
}

Color FontSys::bigColor(int colorId) {
    constexpr Color kRed{1, 0, 0, 1};
    const Array<Color> colors = {kRed, {1, 1, 0, 1}, {0, 1, 0, 1}, {1, 1, 1, 1}, Color::fromRgb(0x009DD4), kRed};
    // Takes ids 25 to 30, so 28 gives entry 3, white. Both ends of the range are red.
    return colors[colorId - 25];
}

Color FontSys::setColorFont(int colorId) {
    const Array<int> colorJava = {0x000000, 0xFF0000, 0x637DFF, 0xFFFFFF, 0xFFAA00, 0x532905, 0x005325, 0x00CC00,
                                  0x70B474, 0xFFEACC, 0x000000, 0x00FFFF, 0x005325, 0xFFFF00, 0x555555, 0xFF7777,
                                  0x0080FF, 0x84C729, 0xEFEBEF, 0x7A1125, 0xFFDF2F, 0xE44A55, 0x3EF0E3, 0x474747,
                                  0xF59C38, 0xFF0000, 0xFFAA00, 0x00CC00, 0xFFFFFF, 0x637DFF, 0xF59C38};
    // Takes ids 0 to 30. Some ids differ from bigColor: 26 is orange here and yellow there.
    return Color::fromRgb(colorJava[colorId]);
}

Array<std::string> FontSys::splitStrInLine(const std::string& src, int lineWidth) const {
    // Up to four characters stay on one line whatever its width, so an empty text gives one empty
    // line.
    if (Text::length(src) <= 4) return {src};
    return wrap(src, lineWidth, [this](const std::string& line) { return getWidthNotExactOf(line); });
}

Array<std::string> FontSys::splitStringSv(const std::string& text, const std::string& searchStr) {
    return mFont::split(text, searchStr);
}

std::string FontSys::splitFirst(const std::string& str) {
    const Array<std::string> words = splitStringSv(str, " ");
    std::string initials;
    // Shortens each word but the last to its first letter: "one two three" becomes "o-t-three".
    // The added space gives slice a character to take even from an empty word.
    for (int i = 0; i + 1 < words.size(); ++i) initials += Text::slice(words[i] + " ", 0, 1) + "-";
    return initials + words[words.size() - 1];
}

bool FontSys::compare(const std::string& strSource, const std::string& str) {
    // The length test also rules out an empty string, which find would report as present.
    return Text::length(str) == 1 && strSource.find(str) != std::string::npos;
}
