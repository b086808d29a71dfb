#pragma once

#include <functional>
#include <string>

#include "core/Array.h"
#include "core/mVector.h"
#include "platform/Color.h"

class Font;
class mGraphics;

// Draws and measures the text of one mFont.
class FontSys {
public:
    static constexpr int LEFT = 0, RIGHT = 1, CENTER = 2;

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
    FontSys(int ID, int color);
    void drawStringDoubled(mGraphics& g, const std::string& st, int x, int y, int align) const;
    static Color bigColor(int colorId);
    static Color setColorFont(int colorId);
    // Estimates widths from the number of characters.
    Array<std::string> splitStrInLine(const std::string& src, int lineWidth) const;
    static Array<std::string> splitStringSv(const std::string& text, const std::string& searchStr);

    int id;
    int cl1;
    int yAddFont;

private:
    Font* myFont;
    int wO = 0;
};
