/*
 * Declares static drawing routines for screens, boxes and controls, plus a few fixed values such
 * as a colour list and a path string. Nothing is kept per object: callers hand in the mGraphics to
 * draw on and, where needed, the position, and the only state is the shared static images. The
 * title board has no drawing of its own and goes straight to the default background, so a change
 * there shows in both.
 */
#pragma once

#include <array>
#include <string>

#include "ui/Paint.h"

// A second skin, mostly of flat colours, which no screen uses.
class PlainPaint : public Paint {
public:
    // Never loaded.
    static inline Ref<mBitmap> imgBg, imgLogo, imgLB, imgLT, imgRB, imgRT, imgSelectBoard;
    // Both arrays get their two slots here, so 0 and 1 are the indexes in range.
    static inline Array<Ref<mBitmap>> imgTick = Array<Ref<mBitmap>>(2), imgMsg = Array<Ref<mBitmap>>(2);

    // Whole screens.
    static void paintDefaultBg(mGraphics& g);
    static void paintfillDefaultBg(mGraphics& g);
    static void paintTitleBoard(mGraphics& g) { paintDefaultBg(g); }
    static void paintDefaultScrList(mGraphics& g, const std::string& subTitle, const std::string& check);
    static void paintLogo(mGraphics& g);
    static void paintLogo(mGraphics& g, int x, int y);
    static void paintTextLogin(mGraphics& g, bool isRes);

    // Boxes.
    static void paintDefaultPopup(mGraphics& g, int x, int y, int w, int h);
    // Takes y before x, unlike paintDefaultPopup; all four are int, so swapped arguments still
    // compile.
    static void paintWhitePopup(mGraphics& g, int y, int x, int width, int height);
    static void paintDefaultPopupH(mGraphics& g, int h);
    static void paintBackMenu(mGraphics& g, int x, int y, int w, int h, bool iss);
    static void paintMsgBG(mGraphics& g, int x, int y, int w, int h, const std::string& subTitle,
                           const std::string& check);
    // This and the three frame routines after it take the rectangle before the graphics object.
    static void paintBorder(int x, int y, int w, int h, mGraphics& g, int rbg, int width);
    static void paintFrameOther(int x, int y, int w, int h, mGraphics& g);
    static void paintFrameBorder(int x, int y, int w, int h, mGraphics& g);
    static void paintFrameInside(int x, int y, int w, int h, mGraphics& g);
    static void paintFrameInsideSelected(int x, int y, int w, int h, mGraphics& g);

    // Controls.
    static void paintSelect(mGraphics& g, int x, int y, int w, int h);
    static void paintInputTf(mGraphics& g, bool iss, int x, int y, int w, int h, int xText, int yText,
                             const std::string& text);
    static void paintCheck(mGraphics& g, int x, int y, int index);
    static void paintCheckPass(mGraphics& g, int x, int y, bool check, bool focus);
    static void paintImgMsg(mGraphics& g, int x, int y, int index);
    static void paintLineRoom(mGraphics& g, int x, int y, int xTo, int yTo);
    static void paintCellContaint(mGraphics& g, int x, int y, int w, bool iss);
    static void paintScroll(mGraphics& g, int x, int y, int h);
    static void paintSellectBoard(mGraphics& g, int x, int y);
    static void paintSellectedShop(mGraphics& g, int x, int y);

    // Gives a new array by value on each call, so a caller that changes an entry affects no other.
    static std::array<int, 7> getColorMsg() {
        return {0xF3B060, 0x0DAFE7DB, 0x225544, 0xF9DB83, 0xF2B76D, 0xC55035, 0x2F705A};
    }
    static int isRegisterUsingWAP() { return 0; }
    static std::string getCard() { return "/file/card"; }
    static std::string getUrlUpdateGame();
};
