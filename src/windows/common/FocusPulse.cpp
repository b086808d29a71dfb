/*
 * Steps a frame number through 0, 1 and 2, once every fourth game tick, and paints the focus marks
 * with it, 9 smaller than a cell.
 */
#include "windows/common/FocusPulse.h"

#include "app/GameCanvas.h"
#include "ui/Paint.h"
#include "windows/common/WindowKit.h"

void FocusPulse::update() {
    if (GameCanvas::gameTick % 4 == 0) coutFc = (coutFc + 1) % 3;
}

void FocusPulse::paint(mGraphics& g, int x, int y) const {
    const int size = WindowKit::cellWidth() - 9;
    Paint::paintFocus(g, x, y, size, size, coutFc);
}
