/*
 * Draws tiled boxes, either with a bevel and corner pieces or with nested rings, and the
 * conversation made of one such box, its running text and its buttons. The box painters share the
 * helpers below: inset shrinks a box for borders, atCorners places the four corner pieces, and
 * paintTiles fills the inside. Later layers cover earlier ones, so the order of the calls is part
 * of the picture.
 */
#include "ui/dormant/GuiCommunication.h"

#include <algorithm>
#include <array>

#include "graphics/StaticObj.h"
#include "graphics/loadImageInterface.h"

namespace {

constexpr int kTile = 32, kCorner = 5;
constexpr std::array colorDia = {0x782A12, 0xF8F8A8, 0x510600, 0xF8B848, 0xF8B848};
constexpr std::array color = {0xA89982, 0xBAAA92, 0xF8B848, 0xEBEBEB, 0xA69780, 0xC7B59C,
                              0xB6A58E, 0x706354, 0xE3D5BE, 0xAF9F89, 0xF8F8A8};
constexpr std::array colorLow = {0xD6C7AE, 0x9C8C77, 0x706354, 0x887A67, 0x4B4339};

Rect inset(const Rect& box, int by) {
    return {box.x + by, box.y + by, box.w - 2 * by, box.h - 2 * by};
}

// Corners count across, then down.
template <class Draw>
void atCorners(const Rect& box, Draw draw) {
    // The remainder picks the column and the quotient the row, so corner 2 is the bottom left.
    for (int i = 0; i < 4; ++i) draw(i, box.x + i % 2 * (box.w - kCorner), box.y + i / 2 * (box.h - kCorner));
}

// Lit from the top left.
void paintBevel(mGraphics& g, const Rect& box) {
    constexpr std::array kLit = {0, 1, 3}, kShaded = {2, 4, 0};
    for (int line = 0; line < 3; ++line) {
        const Rect edge = inset(box, line);
        g.setColor(colorDia.at(kLit.at(line)));
        g.fillRect(edge.x, edge.y, edge.w, 1);
        g.fillRect(edge.x, edge.y, 1, edge.h);
        // The shaded edges come second and so own the corner pixels they share with the lit ones.
        g.setColor(colorDia.at(kShaded.at(line)));
        g.fillRect(edge.x, edge.y + edge.h - 1, edge.w, 1);
        g.fillRect(edge.x + edge.w - 1, edge.y, 1, edge.h);
    }
}

}  // namespace

void GuiCommunication::paint(mGraphics& g) {
    paintDialog(g, 100, 100, 200, 100, 12);
    runText.paintText(g, mFont::LEFT);
    for (const Ref<iCommand>& button : buttons) button->paint(g, button->xCmd, button->yCmd);
}

void GuiCommunication::paintDialog(mGraphics& g, int xDia, int yDia, int wDia, int hDia, int Indexcolor) {
    // An odd height grows by one, so 101 becomes 102, and a width below 35 is raised to 35.
    const Rect box{xDia, yDia, std::max(wDia, 35), hDia + hDia % 2};
    paintTiles(g, loadImageInterface::imgInside[Indexcolor], box);
    // A box lower than one tile gets neither bevel nor corners.
    if (box.h < kTile) return;
    paintBevel(g, box);
    atCorners(box, [&](int corner, int x, int y) {
        // The corner pieces lie stacked in one picture, 5 pixels each, so corner 2 starts at row
        // 10.
        g.drawRegion(loadImageInterface::imgPopup, 0, corner * kCorner, kCorner, kCorner, mGraphics::TRANS_NONE, x, y,
                     StaticObj::TOP_LEFT);
    });
}

void GuiCommunication::paintTabNew(mGraphics& g, int xTab, int yTab, int wTab, int hTab, bool ismore, int colorBack) {
    constexpr int kRings = 4;
    const Rect box{xTab, yTab, wTab, hTab};
    for (int ring = 0; ring < kRings; ++ring) {
        const Rect inner = inset(box, ring);
        g.setColor(color.at(ring));
        // Each ring fills its whole rectangle, and the next covers all but a rim of one pixel.
        g.fillRect(inner.x, inner.y, inner.w, inner.h);
    }
    paintTiles(g, loadImageInterface::imgInside[colorBack], inset(box, kRings));
    atCorners(box, [&](int corner, int x, int y) { g.drawImage(loadImageInterface::imgLine[corner], x, y); });
    if (ismore) g.drawImage(loadImageInterface::imgLine[0], xTab + wTab / 2, yTab, StaticObj::VCENTER_HCENTER);
}

void GuiCommunication::paintRectLowGraphic(mGraphics& g, int x, int y, int w, int h, int indexColor) {
    g.setColor(colorLow.at(indexColor));
    g.fillRect(x, y, w, h);
}

void GuiCommunication::paintTiles(mGraphics& g, const Ref<mBitmap>& tile, const Rect& box) {
    const int w = std::min(kTile, box.w), h = std::min(kTile, box.h);
    for (int top = 0; top < box.h; top += kTile) {
        for (int left = 0; left < box.w; left += kTile) {
            // In a box 200 wide the columns start at 0, 32 and so on to 160, then at 168 instead
            // of 192, so the last overlaps its neighbour rather than sticking out.
            g.drawRegion(tile, 0, 0, w, h, mGraphics::TRANS_NONE, box.x + std::min(left, box.w - w),
                         box.y + std::min(top, box.h - h), StaticObj::TOP_LEFT);
        }
    }
}
