/*
 * Declares the fonts the interface draws with, each a name plus a FontSys that does the real work.
 * The static Refs are filled by loadBegin and shared by whoever copies them, so a change to one
 * font is seen by all its holders. Splitting and comparing text need no font and are static.
 */
#pragma once

#include <string>

#include "core/Array.h"
#include "core/Ref.h"
#include "core/mVector.h"
#include "graphics/FontSys.h"

// References are all that is needed here, so the full class can stay out of this header.
class mGraphics;

// A named font: family, size and colour. Sizes are logical pixels, and every width includes 10 of slack.
class mFont {
public:
    // Values for the `align` argument, which is passed on to FontSys unchanged.
    static constexpr int LEFT = 0, RIGHT = 1, CENTER = 2;
    static constexpr int RED = 0, YELLOW = 1, GREEN = 2, FATAL = 3, MISS = 4, ORANGE = 5, ADDMONEY = 6, MISS_ME = 7,
                         FATAL_ME = 8, HP = 9, MP = 10, XP = 11, WHITE = 12, NAMEITEMXANH = 13, NAMEITEMTRANG = 14;

    // Null until loadBegin has run.
    static inline Ref<mFont> tahoma_7b_red, tahoma_7b_whitesmall, tahoma_7b_whitesmall_size6, tahoma_7b_blue,
        tahoma_7b_white, tahoma_7b_yellow, tahoma_7b_yellowsmall, tahoma_7b_dark, tahoma_7b_dark_small,
        tahoma_7b_bluesmall, tahoma_7b_redsmall, tahoma_7b_yellowMainTab, tahoma_7b_popup, tahoma_7b_yellowsmall_size6,
        tahoma_7b_green2, tahoma_7b_green, tahoma_7b_focus, tahoma_7b_greensmall, tahoma_7_button, tahoma_7b_unfocus,
        tahoma_7, tahoma_7_blue1, tahoma_7_green2, tahoma_7_yellow, tahoma_7_yellow_xu, tahoma_7_grey, tahoma_7_red,
        tahoma_7_blue, tahoma_7_green, tahoma_7_white, tahoma_7_white_size6, tahoma_7_white_size7, tahoma_8b,
        tahoma_8btf, tahoma_7_bluesmall, tahoma_7_yellowsmall, tahoma_7_whitesmall, tahoma_7_redsmall,
        number_yellow_7b_size6, number_yellow, number_red, number_green, number_yellow_xp, number_red_hp,
        number_green_mp, number_red_7b_size6, number_gray, number_orange, tahoma_8btf_unfocus, tahoma_7b_violetsmall,
        tahoma_7b_black_small, tahoma_7_greensmall, tahoma_7_yellow_tahoma, tahoma_7_xamsmall, tahoma_7_xam,
        tahoma_7_orange, tahoma_7b_cyansmall, tahoma_6_white, tahoma_10b;
    // Second names for tahoma_7b_red, tahoma_7_yellow and tahoma_7_green, not fonts of their own.
    static inline Ref<mFont> nameFontRed, nameFontYellow, nameFontGreen;

    static void loadBegin();

    // A `size` of 10 is raised to 11.
    mFont(const std::string& namefont, int ID, int size, int color);
    // Leaves `name` empty and the choice of family and size to FontSys.
    mFont(int ID, int color) : fontSys(ID, color) {}

    void drawString(mGraphics& g, const std::string& st, int x, int y, int align) const;
    // With a shadow in the `shadow` font.
    void drawString(mGraphics& g, const std::string& st, int x, int y, int align, const Ref<mFont>& shadow) const;
    // With a grey edge above and to the left.
    void drawStringBorder(mGraphics& g, const std::string& st, int x, int y, int align) const;
    // With an edge in `color` below and to the right.
    void drawStringBorder(mGraphics& g, const std::string& st, int x, int y, int align, int color) const;
    // With an outline all round.
    void drawStringBorderDoDay(mGraphics& g, const std::string& st, int x, int y, int align, int color,
                               int doday) const;

    // Counts spaces as full stops, so it can differ from the width of the text as drawn.
    int getWidth(const std::string& st) const;
    int getHeight() const { return fontSys.getHeight(); }
    // Lasts until the next call and affects everyone who holds this font; to colour a single edge,
    // the border methods take a colour instead.
    void SetColor(int color) { fontSys.cl1 = color; }

    // `lineWidth` is compared with getWidth, so it is in the same logical pixels.
    mVector<std::string> splitFontVector(const std::string& src, int lineWidth) const;
    Array<std::string> splitFontArray(const std::string& src, int lineWidth) const;
    // Cuts at a separator and takes no account of width, unlike the two above.
    static Array<std::string> split(const std::string& text, const std::string& separator);
    static std::string splitFirst(const std::string& str) { return FontSys::splitFirst(str); }
    static bool compare(const std::string& strSource, const std::string& str) {
        return FontSys::compare(strSource, str);
    }

    std::string name;
    FontSys fontSys;
};
