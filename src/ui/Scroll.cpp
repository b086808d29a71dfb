/*
 * Turns the pointer state in GameCanvas into a scroll offset and a selected cell for a list or
 * grid. A setStyle or setStyleWH call fixes the area, item size and limit; after that updateKey
 * handles the press and updatecm moves the offsets. A press works on the targets cmtoX and cmtoY
 * or starts a fling, while setClip uses the current offsets cmx and cmy. A selectedItem of -1
 * during a press means that no cell is held.
 */
#include "ui/Scroll.h"

#include <algorithm>

#include "app/GameCanvas.h"

namespace {

constexpr int kHoldCounterWrap = 100;

// A list can be touched before its first paint has given it an item size.
int cellAt(int position, int size) {
    // Division truncates toward zero, so a position less than one cell before the start still
    // gives cell 0.
    return size == 0 ? 0 : position / size;
}

}  // namespace

const Ref<Scroll> Scroll::scrMain = makeRef<Scroll>();

Ref<Scroll> Scroll::gI() {
    // Created on the first call and separate from scrMain, so state set on one does not show in
    // the other.
    static const Ref<Scroll> gII = makeRef<Scroll>();
    return gII;
}

void Scroll::setStyle(int nItem, int itemSize, int x, int y, int w, int h, bool upDown, int perLine) {
    setArea(nItem, x, y, w, h, perLine);
    ITEM_SIZE = itemSize;
    styleUPDOWN = upDown;
    setLimit(upDown, itemSize, itemSize);
}

void Scroll::setStyle(int nItem, int itemSize, int x, int y, int w, int h, bool upDown, bool leftRight, int perLine) {
    // Passing false makes setLimit work out the horizontal limit; the real flags are set
    // afterwards.
    setStyle(nItem, itemSize, x, y, w, h, false, perLine);
    styleUPDOWN = upDown;
    styleLeftRight = leftRight;
}

void Scroll::setStyleWH(int nItem, int itemW, int itemH, int x, int y, int w, int h, bool upDown, int perLine) {
    setArea(nItem, x, y, w, h, perLine);
    ITEM_SIZEW = itemW;
    ITEM_SIZEH = itemH;
    styleUPDOWN = iswh = true;
    setLimit(upDown, itemW, itemH);
}

void Scroll::setArea(int nItem, int x, int y, int w, int h, int perLine) {
    nITEM = nItem;
    xPos = x;
    yPos = y;
    width = w;
    height = h;
    ITEM_PER_LINE = perLine;
}

void Scroll::setLimit(bool upDown, int itemW, int itemH) {
    // Ten rows of 24 in a height of 100 give a limit of 140, and content that fits gives 0. The
    // other axis keeps its earlier limit.
    if (upDown) {
        cmyLim = std::max(0, nITEM * itemH - height);
    } else {
        cmxLim = std::max(0, nITEM * itemW - width);
    }
}

// The area and the limits go to 0 as well, so a style has to be set again before the list can
// scroll.
void Scroll::clear() {
    cmtoX = cmtoY = cmx = cmy = cmvx = cmvy = cmdx = cmdy = 0;
    width = height = cmxLim = cmyLim = 0;
}

void Scroll::moveTo(int to) {
    const Axis axis = isHorizontal() ? horizontal() : vertical();
    const int extent = isHorizontal() ? width : height;
    // With an extent of 100 and items of 20, position 200 becomes 160 before clamping. The axis is
    // const, but its target refers to the scroll's own field, so the write lands there.
    axis.target = axis.clamped(to - (extent - ITEM_SIZE) / 2);
}

ScrollResult Scroll::updateKey() {
    // iswh takes precedence over the style flags, because cells with two sizes need ITEM_SIZEW and
    // ITEM_SIZEH.
    if (iswh) return updateKeyScrollUpDownWH();
    return isHorizontal() ? updateKeyScrollLeftRight() : updateKeyScrollUpDown2();
}

ScrollResult Scroll::updateKeyScrollUpDown2() {
    return updateVertical(GameCanvas::isPointerJustRelease, ITEM_SIZE, ITEM_SIZE);
}

ScrollResult Scroll::updateKeyScrollUpDown() {
    return updateVertical(GameCanvas::isPointerClick, ITEM_SIZE, ITEM_SIZE);
}

ScrollResult Scroll::updateKeyScrollUpDownWH() {
    return updateVertical(GameCanvas::isPointerJustRelease, ITEM_SIZEW, ITEM_SIZEH);
}

ScrollResult Scroll::updateVertical(bool released, int itemW, int itemH) {
    if (lostItsRelease()) endUnseen(vertical(), selectedItem);
    const int p = GameCanvas::py;
    if (GameCanvas::isPointerDown && !pointerIsDowning) {
        beginPressInside(p);
    } else if (GameCanvas::isPointerDown) {
        follow(vertical(), p, selectedItem, itemAt(cmtoY, itemW, itemH));
        pointerDownTime %= kHoldCounterWrap;
    }

    bool chosen = false;
    if (released && pointerIsDowning) {
        if (takeTap(p)) {
            // A tap halts the content where it is shown, and the cell is read from that shown
            // offset, not from the old target.
            cmtoY = cmy;
            selectedItem = itemAt(cmy, itemW, itemH);
            chosen = true;
        } else if (selectedItem != -1) {
            // A held cell is chosen only if the press was long; with no cell held, the release
            // settles the scroll instead.
            chosen = wasLongPress();
        } else {
            settle(vertical(), p);
        }
        endPress();
    }
    return {pointerIsDowning, selectedItem, chosen};
}

// The content does not follow the pointer here; only a fling moves it.
ScrollResult Scroll::updateKeyScrollLeftRight() {
    if (lostItsRelease()) {
        if (selectedItem == -1) letGoOfRow(pointerDownLastX[0]);
        endPress();
    }
    const int p = GameCanvas::px;
    if (GameCanvas::isPointerDown && !pointerIsDowning) {
        beginPressInside(p);
    } else if (GameCanvas::isPointerDown) {
        ++pointerDownTime;
        if (takeHold(p)) selectedItem = columnAt(ITEM_SIZE);
        // A nonzero sample takes back a held column, so the release is then handled by letGoOfRow
        // unless it is a tap.
        if (sample(p) != 0) selectedItem = -1;
    }

    bool chosen = false;
    if (GameCanvas::isPointerJustRelease && pointerIsDowning) {
        GameCanvas::isPointerJustRelease = false;
        if (takeTap(p)) {
            // With 4 cells per line, column 3 of row 2 is item 11.
            selectedItem = columnAt(ITEM_SIZE) + ITEM_PER_LINE * rowAt(cmtoY, ITEM_SIZE);
            chosen = true;
        } else if (selectedItem != -1) {
            chosen = wasLongPress();
        } else {
            letGoOfRow(p);
        }
        endPress();
    }
    return {pointerIsDowning, selectedItem, chosen};
}

// A release that is no tap: back to the start from before it, or a fling. Only a fling moves this style, and never
// past the far end.
void Scroll::letGoOfRow(int p) {
    if (isDownWhenRunning) return;
    if (cmx < 0) {
        cmtoX = 0;
    } else {
        startFling(p);
    }
}

void Scroll::beginPressInside(int p) {
    if (!GameCanvas::isPointer(xPos, yPos, width, height)) return;
    // beginPress is given the old selection, so it has to run before the reset to -1.
    beginPress(p, selectedItem);
    selectedItem = -1;
}

int Scroll::columnAt(int itemW) const {
    // With cmtoX 60, the pointer at 45, xPos 10 and cells of 30, 95 / 30 gives column 3.
    return cellAt(cmtoX + GameCanvas::px - xPos, itemW);
}

int Scroll::rowAt(int offset, int itemH) const {
    return cellAt(offset + GameCanvas::py - yPos, itemH);
}

int Scroll::itemAt(int offset, int itemW, int itemH) const {
    const int row = rowAt(offset, itemH);
    return ITEM_PER_LINE < 2 ? row : columnAt(itemW) + ITEM_PER_LINE * row;
}

void Scroll::updatecm() {
    fling(isHorizontal() ? horizontal() : vertical());
    ease(horizontal());
    ease(vertical());
}

void Scroll::setClip(mGraphics& g) const {
    // The other overload undoes this inset: an area at 10 with width 100 goes in as 12 and 98 and
    // is clipped as 10 and 100.
    setClip(g, xPos + 2, yPos, width - 2, height);
}

void Scroll::setClip(mGraphics& g, int x, int y, int w, int h) const {
    g.setClip(x - 2, y, w + 2, h - 1);
    g.translate(-g.getTranslateX() - cmx, -g.getTranslateY() - cmy);
}
