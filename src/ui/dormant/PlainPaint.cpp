/*
 * Draws the plain look of screens, popups, frames, input fields and small marks from flat fills,
 * outlines and a few pictures. Nearly every method is a short stack of layers on fill and outline,
 * where a later call covers an earlier one. The methods keep no state between calls, but some set
 * the clip and leave it set, so a caller that paints on must set its own. One method at the end
 * builds the address for the update check instead of drawing.
 */
#include "ui/dormant/PlainPaint.h"

#include "app/GameCanvas.h"
#include "app/GameMidlet.h"
#include "app/tScreen.h"
#include "graphics/StaticObj.h"
#include "graphics/mFont.h"
#include "ui/text/mResources.h"

namespace {

constexpr int kBlack = 0x000000, kWhite = 0xFFFFFF, kCream = 0xFFF6BB, kDarkRed = 0x880E0E, kGreen = 0x357000;
constexpr int kYellow = 0xFFE634, kPale = 0xFFF7B9, kBrown = 0x93410A;
// Fixed at compile time from the canvas constants.
constexpr Rect kCanvas{0, 0, GameCanvas::w, GameCanvas::h};
constexpr const char* kUpdateAddress = "https://kovalt.invalid/update";

void fill(mGraphics& g, int color, const Rect& box) {
    g.setColor(color);
    g.fillRect(box.x, box.y, box.w, box.h);
}

void outline(mGraphics& g, int color, const Rect& box) {
    g.setColor(color);
    g.drawRect(box.x, box.y, box.w, box.h);
}

// The subtitle starts at its x, while the second heading is centred on its own.
void paintHeadings(mGraphics& g, const std::string& subTitle, int left, const std::string& check, int checkX, int y) {
    mFont::tahoma_8b->drawString(g, subTitle, left, y, mFont::LEFT);
    mFont::tahoma_8b->drawString(g, check, checkX, y, mFont::CENTER);
}

}  // namespace

void PlainPaint::paintDefaultBg(mGraphics& g) {
    // Leaves hTab + 2 pixels free at the bottom; the lower corner pictures and the frame end on
    // this line.
    const int w = GameCanvas::w, bottom = GameCanvas::h - hTab - 2;
    fill(g, kDarkRed, kCanvas);
    g.drawImage(imgBg, GameCanvas::hw, GameCanvas::hh - hTab / 2 - 1, StaticObj::VCENTER_HCENTER);
    g.drawImage(imgLT, 0, 0, StaticObj::TOP_LEFT);
    g.drawImage(imgRT, w, 0, StaticObj::TOP_RIGHT);
    g.drawImage(imgLB, 0, bottom, StaticObj::BOTTOM_LEFT);
    g.drawImage(imgRB, w, bottom, StaticObj::BOTTOM_RIGHT);
    // Comes last so that the frame runs over the pictures.
    outline(g, kCream, {0, 0, w - 1, bottom});
}

void PlainPaint::paintfillDefaultBg(mGraphics& g) {
    fill(g, 0x032202, kCanvas);
}

void PlainPaint::paintDefaultScrList(mGraphics& g, const std::string& subTitle, const std::string& check) {
    // Opens the clip to the whole canvas first, as an earlier painter may have left a smaller one.
    g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
    paintDefaultBg(g);
    fill(g, kYellow, {0, 25, GameCanvas::w, tScreen::ITEM_HEIGHT});
    // The text stands 3 pixels below the top of the band at 25.
    paintHeadings(g, subTitle, 10, check, GameCanvas::w - 20, 28);
}

void PlainPaint::paintLogo(mGraphics& g) {
    fill(g, kDarkRed, kCanvas);
    // The other overload draws only the picture, so the background has to be filled before it.
    paintLogo(g, GameCanvas::hw, GameCanvas::hh);
}

void PlainPaint::paintLogo(mGraphics& g, int x, int y) {
    g.drawImage(imgLogo, x, y, StaticObj::VCENTER_HCENTER);
}

void PlainPaint::paintTextLogin(mGraphics& g, bool isRes) {
    // The first label starts 60 or 45 pixels below hh, and the others follow at steps of 13.
    const int top = GameCanvas::hh + (isRes ? 60 : 45);
    for (int i = 0; i < mResources::LOGINLABELS.size(); ++i) {
        mFont::tahoma_7b_white->drawString(g, mResources::LOGINLABELS[i], GameCanvas::hw, top + 13 * i, mFont::CENTER);
    }
}

void PlainPaint::paintDefaultPopup(mGraphics& g, int x, int y, int w, int h) {
    fill(g, 0x805802, {x, y, w, h});
    outline(g, 0xCF9F38, {x, y, w, h});
}

// Takes y before x, unlike the other popups, so swapped arguments compile without complaint.
void PlainPaint::paintWhitePopup(mGraphics& g, int y, int x, int width, int height) {
    fill(g, 0xFFFCAB, {x, y, width, height});
    // The frame goes around the fill, not over it: a box at 10 that is 50 wide gets an outline at
    // 9 with a width of 51.
    outline(g, kBlack, {x - 1, y - 1, width + 1, height + 1});
}

void PlainPaint::paintDefaultPopupH(mGraphics& g, int h) {
    // The panel hangs from the bottom edge and shows as a rim of 2 pixels around the second fill.
    // On a canvas 320 high with h = 100, the outer box runs from 183 to 287 and the inner one from
    // 185 to 285.
    fill(g, 0xD9E1F1, {8, GameCanvas::h - h - 37, GameCanvas::w - 16, h + 4});
    fill(g, 0x4772D5, {10, GameCanvas::h - h - 35, GameCanvas::w - 20, h});
}

void PlainPaint::paintBackMenu(mGraphics& g, int x, int y, int w, int h, bool iss) {
    // When iss is set, this fill remains as a red rim of 3 pixels around the yellow. Otherwise
    // both fills have the same colour and no rim shows.
    fill(g, iss ? 0xFE0000 : kPale, {x, y, w, h});
    fill(g, iss ? kYellow : kPale, {x + 3, y + 3, w - 6, h - 6});
}

void PlainPaint::paintMsgBG(mGraphics& g, int x, int y, int w, int h, const std::string& subTitle,
                            const std::string& check) {
    // The clip stays on the box afterwards, so content drawn next is cut at its edges.
    g.setClip(x, y, w, h);
    fill(g, 0x4F9375, {x, y, w - 1, h - 1});
    outline(g, kWhite, {x, y, w - 1, h - 1});
    fill(g, kGreen, {x + 1, y + 25, w - 2, tScreen::ITEM_HEIGHT});
    paintHeadings(g, subTitle, x + 10, check, x + GameCanvas::w - 45, y + 28);
}

void PlainPaint::paintBorder(int x, int y, int w, int h, mGraphics& g, int rbg, int width) {
    // Top, right, bottom and left. The right and bottom bands start at x + w and y + h, outside
    // the box, while the other two lie inside it: with x = 0, w = 100 and width = 4, the left band
    // starts at 0 and the right one at 100.
    const Rect bands[] = {{x, y, w, width}, {x + w, y, width, h}, {x, y + h, w, width}, {x, y, width, h}};
    for (const Rect& band : bands) {
        fill(g, rbg, band);
        outline(g, rbg, band);
    }
}

void PlainPaint::paintFrameOther(int x, int y, int w, int h, mGraphics& g) {
    fill(g, COLORBACKGROUND, {x, y, w, h});
    paintFrameBorder(x, y, w, h, g);
}

void PlainPaint::paintFrameBorder(int x, int y, int w, int h, mGraphics& g) {
    paintOutlines(g, x, y, w, h);
    // Without touch the frame is only its outlines.
    if (!GameCanvas::isTouch) return;
    // The corner pictures reach 4 pixels beyond the sides and 3 beyond the top and bottom.
    paintCorners(g, GameCanvas::imgBorder[0], x - 4, y - 3, x + w + 4, y + h + 3);
    g.drawImage(GameCanvas::imgBorder[1], x + w / 2, y - 4, StaticObj::TOP_CENTER);
}

void PlainPaint::paintFrameInside(int x, int y, int w, int h, mGraphics& g) {
    fill(g, COLORBACKGROUND, {x, y, w, h});
}

void PlainPaint::paintFrameInsideSelected(int x, int y, int w, int h, mGraphics& g) {
    fill(g, COLORLIGHT, {x, y, w, h});
}

void PlainPaint::paintSelect(mGraphics& g, int x, int y, int w, int h) {
    fill(g, kCream, {x, y, w, h});
}

void PlainPaint::paintInputTf(mGraphics& g, bool iss, int x, int y, int w, int h, int xText, int yText,
                              const std::string& text) {
    fill(g, iss ? 0x222222 : 0x111111, {x + 1, y + 1, w - 1, h - 1});
    outline(g, kBlack, {x + 1, y + 1, w - 2, h - 2});
    // Keeps long text inside the field, and stays set after the call.
    g.setClip(x + 3, y + 1, w - 4, h - 4);
    mFont::tahoma_8b->drawString(g, text, xText, yText, mFont::LEFT);
}

void PlainPaint::paintCheck(mGraphics& g, int x, int y, int index) {
    g.drawImage(imgTick[1], x, y, StaticObj::VCENTER_HCENTER);
    // The tick is drawn over the box, shifted right and up, and only for index 1.
    if (index == 1) g.drawImage(imgTick[0], x + 1, y - 3, StaticObj::VCENTER_HCENTER);
}

void PlainPaint::paintCheckPass(mGraphics& g, int x, int y, bool check, bool focus) {
    // The focus square is 2 pixels larger on each side than the white box of 10, which covers its
    // middle and leaves a rim.
    if (focus) fill(g, kBrown, {x - 2, y - 2, 14, 14});
    fill(g, kWhite, {x, y, 10, 10});
    if (check) fill(g, kBrown, {x + 2, y + 2, 6, 6});
}

void PlainPaint::paintImgMsg(mGraphics& g, int x, int y, int index) {
    g.drawImage(imgMsg[index], x, y);
}

void PlainPaint::paintLineRoom(mGraphics& g, int x, int y, int xTo, int yTo) {
    g.setColor(kCream);
    g.drawLine(x, y, xTo, yTo);
}

void PlainPaint::paintCellContaint(mGraphics& g, int x, int y, int w, bool iss) {
    // The highlight starts 2 pixels inside the cell and is 3 shorter than it, which leaves a gap
    // to the outline.
    if (iss) fill(g, 0xC86200, {x + 2, y + 2, w - 3, w - 3});
    outline(g, kGreen, {x, y, w, w});
}

void PlainPaint::paintScroll(mGraphics& g, int x, int y, int h) {
    fill(g, 0x3AB648, {x, y, 4, h});
}

void PlainPaint::paintSellectBoard(mGraphics& g, int x, int y) {
    g.drawImage(imgSelectBoard, x - 7, y);
}

void PlainPaint::paintSellectedShop(mGraphics& g, int x, int y) {
    outline(g, kWhite, {x, y, 40, 40});
    // A second outline one pixel further in makes the frame look twice as thick.
    outline(g, kWhite, {x + 1, y + 1, 38, 38});
}

std::string PlainPaint::getUrlUpdateGame() {
    // The game number is fixed, while version and provider come from GameMidlet at the time of the
    // call.
    return std::string(kUpdateAddress) + "?info=checkupdate&game=3&version=" + GameMidlet::VERSION +
           "&provider=" + std::to_string(GameMidlet::userProvider);
}
