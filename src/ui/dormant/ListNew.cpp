/*
 * Runs a scrolling list: keys move the chosen item, the pointer drags the view, and moveCamera
 * advances the scrolling on each updateMenu. Both pointer methods share followPointer and differ
 * only in the coordinate they pass.
 */
#include "ui/dormant/ListNew.h"

#include "app/GameCanvas.h"

void ListNew::updateMenu() {
    moveCamera();
    updateMenuKey();
}

void ListNew::updateMenuKey() {
    const bool up = GameCanvas::keyPressed[KeyIndex::kUp];
    if (up || GameCanvas::keyPressed[KeyIndex::kDown]) {
        // Up wraps around; down stops at the last item.
        const int down = value < maxSize - 1 ? 1 : 0;
        moveAlong(axis(), value, up ? -1 : down, maxSize, itemH, maxH);
        GameCanvas::clearKeyPressed();
    }
    update_Pos_UP_DOWN();
}

void ListNew::update_Pos_UP_DOWN() {
    followPointer(GameCanvas::py);
}

void ListNew::updatePos_LEFT_RIGHT() {
    followPointer(GameCanvas::px);
}

void ListNew::followPointer(int p) {
    // A press must begin inside the list, but the drag goes on when the pointer leaves it.
    if (GameCanvas::isPointerDown && pointerIsDowning) {
        follow(axis(), p, value, value);
    } else if (GameCanvas::isPointerDown && GameCanvas::isPointer(x, y, maxW, maxH)) {
        beginPress(p);
    }
    if (GameCanvas::isPointerClick && pointerIsDowning) {
        // Takes the click, so code that runs later does not see it again.
        GameCanvas::isPointerClick = false;
        if (value == -1) settle(axis(), p);
        endPress();
    }
}

void ListNew::moveCamera() {
    fling(axis());
    ease(axis());
}
