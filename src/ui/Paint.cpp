/*
 * Paints the frames, soft keys, strips and list rows of the interface at places the caller gives.
 * Borders are put together from a corner or cap, mirrored or turned for the other sides, and an
 * edge tile repeated as often as the length asks. `GameCanvas::isTouch` chooses the style: without
 * touch there are plain fills and keypad captions, with it picture buttons and ornate borders.
 * Drawing order matters, since later pictures cover earlier ones where they overlap.
 */
#include "ui/Paint.h"

#include <algorithm>
#include <array>

#include "app/GameCanvas.h"
#include "app/tScreen.h"
#include "game/GameScr.h"
#include "graphics/Image.h"
#include "graphics/StaticObj.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "ui/Command.h"

namespace {

using Picture = Ref<mBitmap>;
using Skin = loadImageInterface;

// How far a frame's border reaches beyond its fill.
constexpr int kOutset = 3;
constexpr int kSoftKeyHalfWidth = 35;

int tileCount(int length, int step, int extra) {
    // A step below 1, as from a tile one pixel wide, gives no tiles instead of a division by zero.
    // Otherwise the whole steps are counted and `extra` covers the rest: length 100, step 15 and
    // extra 2 give 8.
    return step < 1 ? 0 : length / step + extra;
}

// Border tiles overlap by a pixel.
int stepAcross(const Picture& tile) {
    return Image::getWidth(tile) - 1;
}

int stepDown(const Picture& tile) {
    return Image::getHeight(tile) - 1;
}

void paintTopAndBottom(mGraphics& g, const Rect& box, const Picture& tile, int left, int count) {
    for (int i = 0; i < count; ++i) {
        const int x = left + i * stepAcross(tile);
        g.drawImage(tile, x, box.y - kOutset);
        // The same tile turned upside down, anchored at its bottom so that its outer edge lies as
        // far below the box as the other lies above.
        g.drawTransformed(tile, mGraphics::TRANS_ROT180, x, box.y + box.h + kOutset, StaticObj::BOTTOM_LEFT);
    }
}

void paintSides(mGraphics& g, const Rect& box, const Picture& tile, int top, int count) {
    // Without a step the tiles would pile up on one place or climb out of the box.
    if (stepDown(tile) < 1) return;
    for (int i = 0; i < count; ++i) {
        const int y = top + i * stepDown(tile);
        g.drawImage(tile, box.x - kOutset, y);
        g.drawTransformed(tile, mGraphics::TRANS_ROT180, box.x + box.w + kOutset, y, StaticObj::TOP_RIGHT);
    }
}

// A left cap, one tile for each whole `unit` of the width, and the mirrored cap.
void paintStrip(mGraphics& g, const Picture& cap, int capW, int capH, const Picture& tile, int unit, int x, int y,
                int w) {
    // The tiles cover `count` times the picture's width, which comes near `w` only while that
    // width is close to `unit`. For w = 100 and 40 for both, tiles stand at 0 and 40 and the last
    // 20 pixels are left out.
    const int count = std::max(0, w / unit);
    const int step = Image::getWidth(tile);
    g.drawImage(cap, x - capW, y);
    for (int i = 0; i < count; ++i) g.drawImage(tile, x + i * step, y);
    // The cap overlaps the last tile by one pixel, hence the - 1. Both caps lie outside the tiles,
    // so the strip is wider than they are.
    g.drawRegion(cap, 0, 0, capW, capH, mGraphics::TRANS_MIRROR, x + count * step + capW - 1, y, StaticObj::TOP_RIGHT);
}

void paintListRow(mGraphics& g, const Picture& cap, const Picture& tile, int x, int y, int w) {
    paintStrip(g, cap, 15, 42, tile, 40, x, y, w);
}

void paintKeypadCaptions(mGraphics& g, const Ref<Command>& left, const Ref<Command>& center,
                         const Ref<Command>& right) {
    const mFont& font = *mFont::tahoma_8b;
    const int y = GameCanvas::h + 5 - tScreen::cmdH;
    if (left) font.drawString(g, left->caption, 5, y, mFont::LEFT);
    if (center) font.drawString(g, center->caption, GameCanvas::hw, y, mFont::CENTER);
    if (right && right->img) {
        g.drawImage(right->img, GameCanvas::w - 5, GameCanvas::h - 11, mGraphics::RIGHT | mGraphics::VCENTER);
    } else if (right) {
        font.drawString(g, right->caption, GameCanvas::w - 5, y, mFont::RIGHT);
    }
}

// `slot` is 0 for the left key, 1 for the centre and 2 for the right.
void paintSoftKey(mGraphics& g, const Ref<Command>& command, int slot) {
    if (!command) return;
    const mFont& font = *mFont::tahoma_7b_yellow;
    // Set before the test for an empty caption, so that it becomes the width of that caption too;
    // a null command leaves the earlier value.
    Paint::lenCaption = font.getWidth(command->caption);
    if (command->caption.empty()) return;

    const Picture& button = tScreen::keyTouch == slot ? GameScr::imgLbtnFocus : GameScr::imgLbtn;
    // In this state the button goes to the command's own place, even if that is 0, 0.
    if (GameScr::isPaintTeam && GameScr::charnearByme.empty()) {
        g.drawImage(button, command->x, command->y);
        font.drawString(g, command->caption, command->x + kSoftKeyHalfWidth, command->y + 5, mFont::CENTER);
    } else if (command->x >= 1 && command->y >= 1) {
        command->paint(g);
    } else {
        constexpr std::array kButtonX = {1, GameCanvas::hw - kSoftKeyHalfWidth, GameCanvas::w - 71};
        constexpr std::array kCaptionX = {kSoftKeyHalfWidth, GameCanvas::hw, GameCanvas::w - kSoftKeyHalfWidth};
        const int top = GameCanvas::h - tScreen::cmdH;
        // `at` throws for a slot other than 0, 1 or 2.
        g.drawImage(button, kButtonX.at(slot), top + 1);
        font.drawString(g, command->caption, kCaptionX.at(slot), top + 7, mFont::CENTER);
    }
}

}  // namespace

void Paint::paintTabSoft(mGraphics& g) {
    if (GameCanvas::isTouch) return;
    g.setColor(0x000000);
    // The fill is a pixel taller than the bar, and the grey line drawn next lies one pixel down,
    // so a black edge remains above it.
    g.fillRect(0, GameCanvas::h - hTab, GameCanvas::w, hTab + 1);
    g.setColor(0x888888);
    g.fillRect(0, GameCanvas::h - hTab + 1, GameCanvas::w, 1);
}

void Paint::paintCmdBar(mGraphics& g, const Ref<Command>& left, const Ref<Command>& center, const Ref<Command>& right) {
    if (!GameCanvas::isTouch) {
        paintKeypadCaptions(g, left, center, right);
        return;
    }
    // The slot numbers must agree with `tScreen::keyTouch`, which decides whose button is drawn as
    // pressed.
    paintSoftKey(g, left, 0);
    paintSoftKey(g, center, 1);
    paintSoftKey(g, right, 2);
}

void Paint::paintInputDlg(mGraphics& g, int x, int y, int w, int h, const Array<std::string>& lines) {
    paintFrame(x, y, w, h, g);
    const int lineHeight = mFont::tahoma_8b->getHeight();
    for (int i = 0; i < lines.size(); ++i) {
        mFont::tahoma_8b->drawString(g, lines[i], x + w / 2, y + 20 + (i - 1) * lineHeight, mFont::CENTER);
    }
}

void Paint::paintFrame(int x, int y, int w, int h, mGraphics& g) {
    g.setColor(COLORBACKGROUND);
    g.fillRect(x, y, w, h);
    paintOutlines(g, x, y, w, h);
}

void Paint::paintOutlines(mGraphics& g, int x, int y, int w, int h) {
    g.setColor(0x000000);
    // Each rectangle starts one pixel further in and is two smaller than the one before, so the
    // three stay nested: for w = 100 their widths are 103, 101 and 99.
    g.drawRect(x - 2, y - 2, w + 3, h + 3);
    g.setColor(0xD4D4D4);
    g.drawRect(x - 1, y - 1, w + 1, h + 1);
    g.setColor(0x574949);
    g.drawRect(x, y, w - 1, h - 1);
}

// One picture of the top left corner serves all four. Each anchor names the corner it is drawn
// for, so `right` and `bottom` are the outer edges, and the picture's size need not be subtracted.
void Paint::paintCorners(mGraphics& g, const Ref<mBitmap>& corner, int left, int top, int right, int bottom) {
    g.drawImage(corner, left, top);
    g.drawTransformed(corner, mGraphics::TRANS_MIRROR, right, top, StaticObj::TOP_RIGHT);
    g.drawTransformed(corner, mGraphics::TRANS_MIRROR_ROT180, left, bottom, StaticObj::BOTTOM_LEFT);
    g.drawTransformed(corner, mGraphics::TRANS_ROT180, right, bottom, StaticObj::BOTTOM_RIGHT);
}

void Paint::paintFrameKovalt(int x, int y, int w, int h, mGraphics& g) {
    g.setColor(COLORBACKGROUND);
    g.fillRect(x, y, w, h);
    if (!GameCanvas::isTouch) return;

    const Picture& corner = Skin::imgConerGui[0];
    const Picture& across = Skin::imgConerGui[1];
    const int cw = Image::getWidth(corner), ch = Image::getHeight(corner);
    const Rect box{x, y, w, h};
    // The corner begins kOutset before `x`, so x + cw - kOutset is where it ends and the tiles
    // begin. The two extra tiles make up for the rounding and the overhang at both ends.
    paintTopAndBottom(g, box, across, x + cw - kOutset, tileCount(w - 2 * cw, stepAcross(across), 2));
    paintSides(g, box, Skin::imgConerGui[2], y + ch - kOutset, tileCount(h - 2 * ch, stepAcross(across), 1));
    // Painted last, to cover tiles that run into the corners.
    paintCorners(g, corner, x - kOutset, y - kOutset, x + w + kOutset, y + h + kOutset);
}

void Paint::SubFrame(int x, int y, int w, int h, mGraphics& g, int percenOpacity) {
    g.setColor(0x454545, percenOpacity);
    g.fillRect(x, y, w, h);
    // Comes before the early return, so that the opacity ends with the fill on devices without
    // touch as well.
    g.disableBlending();
    if (!GameCanvas::isTouch) return;

    const Picture& corner = Skin::imgsub_info_conner;
    const Picture& across = Skin::imgsub_frame_info;
    const Picture& down = Skin::imgsub_frame_info_2;
    const int cw = Image::getWidth(corner), ch = Image::getHeight(corner);
    const Rect box{x, y, w, h};
    paintCorners(g, corner, x - kOutset, y - kOutset, x + w + kOutset, y + h + kOutset);
    // One pixel further left than in `paintFrameKovalt`, so the first tile laps over the corner,
    // which is already painted here.
    paintTopAndBottom(g, box, across, x + cw - kOutset - 1, tileCount(w - 2 * cw, stepAcross(across), 2));
    paintSides(g, box, down, y + ch - kOutset, tileCount(h - 2 * ch, stepDown(down), 2));
    g.drawImage(Skin::imgsub_stone_01, x + w / 2, y - 2, StaticObj::VCENTER_HCENTER);
    g.drawImage(Skin::imgsub_stone_01, x + w / 2, y + h + 2, StaticObj::VCENTER_HCENTER);
}

void Paint::PaintBoxName(const std::string& name, int x, int y, int w, mGraphics& g) {
    paintStrip(g, Skin::imgBoxName, 25, 24, Skin::imgBoxName_1, 10, x, y, w);
    // Centred on the width asked for, which can differ from the tiles painted: for w = 95 there
    // are 9 tiles, but the middle is x + 47.
    mFont::tahoma_7b_white->drawString(g, name, x + w / 2, y + 8, mFont::CENTER);
}

void Paint::PaintBGListQuest(int x, int y, int w, mGraphics& g) {
    paintListRow(g, Skin::bgQuestConner, Skin::bgQuestLine, x, y, w);
}

void Paint::PaintBGListQuestFocus(int x, int y, int w, mGraphics& g) {
    paintListRow(g, Skin::bgQuestConnerFocus, Skin::bgQuestLineFocus, x, y, w);
}

void Paint::PaintLine(int x, int y, int width, mGraphics& g) {
    const int step = stepAcross(Skin::imgLineTrade);
    if (step < 1) return;
    // step + 1 is the picture's full width. The line runs well past `width`: with a picture 20
    // wide and a width of 100 there are 11 tiles, the last at x + 205.
    const int count = width / (step + 1) + 6;
    for (int i = 0; i < count; ++i) g.drawImage(Skin::imgLineTrade, x + 15 + i * step, y);
}

void Paint::PaintBGMenuIcon(int x, int y, mGraphics& g) {
    for (int i = 0; i < Skin::imgBGMenuIcon.size(); ++i) {
        const Picture& piece = Skin::imgBGMenuIcon[i];
        // Each place is worked out from the piece's own width, so the pieces join without gaps
        // only if they are equally wide.
        g.drawImage(piece, x + i * Image::getWidth(piece), y);
    }
}

void Paint::PaintBGSubIcon(int x, int y, int n, mGraphics& g) {
    const Picture& cap = Skin::imgSubMenu[0];
    const int step = Image::getWidth(cap);
    // `n` counts the plain pieces on each side of the middle one, and is at least 1. For n = 3 the
    // middle is piece 4, with plain ones at 1 to 3 and 5 to 7 and the caps at 0 and 8. All are
    // spaced by the cap's width.
    const int centre = std::max(n, 1) + 1;
    g.drawImage(cap, x, y);
    for (int i = 1; i < 2 * centre; ++i) g.drawImage(Skin::imgSubMenu[i == centre ? 2 : 1], x + i * step, y);
    g.drawTransformed(cap, mGraphics::TRANS_MIRROR, x + 2 * centre * step, y, StaticObj::TOP_LEFT);
}

void Paint::paintFocus(mGraphics& g, int x, int y, int w, int h, int coutFc) {
    const Picture& corner = Skin::imgFocusSelectItem0;
    // A larger `coutFc` draws the four corners inwards: for w = 40 they stand at x - 2 and x + 43
    // with 0, and at x and x + 41 with 2.
    const int left = x + coutFc - 2, right = x + w - coutFc + 3;
    const int top = y + coutFc - 2, bottom = y + h - coutFc + 3;
    g.drawImage(corner, left, top);
    g.drawTransformed(corner, mGraphics::TRANS_MIRROR, right, top, StaticObj::TOP_RIGHT);
    g.drawTransformed(corner, mGraphics::TRANS_MIRROR_ROT90, right, bottom, StaticObj::BOTTOM_RIGHT);
    g.drawTransformed(corner, mGraphics::TRANS_ROT270, left, bottom, StaticObj::BOTTOM_LEFT);
}
