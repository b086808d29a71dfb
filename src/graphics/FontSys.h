#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/Array.h"
#include "core/mVector.h"
#include "platform/Color.h"

class Font;
class mGraphics;

// Draws and measures the text of one mFont.
class FontSys {
public:
    static constexpr int LEFT = 0, RIGHT = 1, CENTER = 2;
    static constexpr int RED = 0, YELLOW = 1, GREEN = 2, FATAL = 3, MISS = 4, ORANGE = 5, ADDMONEY = 6, MISS_ME = 7,
                         FATAL_ME = 8, HP = 9, MP = 10;

    FontSys(const std::string& name, int ID, int color, int size);

    void drawString(mGraphics& g, const std::string& st, int x, int y, int align) const {
        drawInColor(g, st, x, y, align, cl1);
    }
    void drawInColor(mGraphics& g, const std::string& st, int x, int y, int align, int color) const;

    // Device pixels.
    int getWidthExactOf(const std::string& s) const;
    int getWidthNotExactOf(const std::string& s) const;
    // Logical pixels.
    int getWidth(const std::string& s) const;
    int getHeight() const;

    mVector<std::string> splitFontVector(const std::string& src, int lineWidth) const;
    Array<std::string> splitFontArray(const std::string& src, int lineWidth) const;

    // Breaks at line feeds, then at the last space that fits, then inside a word.
    static std::vector<std::string> wrap(const std::string& src, int lineWidth,
                                         const std::function<int(const std::string&)>& widthOf);

    // Not used by the game.
    FontSys(int ID, int color, int secondColor = 0);
    // The Vietnamese letters with accents, small ones first, and the same letters in the 8-bit code page VISCII.
    static const std::u32string_view st1;
    static const std::string_view st2;
    // Twice, a pixel apart, without yAddFont.
    void drawString(mGraphics& g, const std::string& st, int x, int y, int align, const FontSys& font) const;
    static Color setColor(int rgb) { return Color::fromRgb(rgb); }
    static Color bigColor(int colorId);
    static Color setColorFont(int colorId);
    // Estimates widths from the number of characters.
    Array<std::string> splitStrInLine(const std::string& src, int lineWidth) const;
    Array<std::string> splitStrInLineA(const std::string& src, int lineWidth) const {
        return splitStrInLine(src, lineWidth);
    }
    // "big red fox" gives "b-r-fox".
    static std::string splitFirst(const std::string& str);
    // Whether `str` is one of the characters of `strSource`.
    static bool compare(const std::string& strSource, const std::string& str);
    static Array<std::string> splitStringSv(const std::string& text, const std::string& searchStr);

    int id;
    int cl1, cl2 = 0;
    int yAddFont;

private:
    Font* myFont;
    int wO = 0;
};
