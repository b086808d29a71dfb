/*
 * Glides a point to a target: setPosTo stores the target and the starting distance, and repeated
 * calls of translate then close the gap.
 */
#include "core/Position.h"

#include "core/Res.h"

void Position::setPosTo(int xT, int yT) {
    xTo = static_cast<std::int16_t>(xT);
    yTo = static_cast<std::int16_t>(yT);
    distant = static_cast<std::int16_t>(Res::distance(x, y, xTo, yTo));
}

int Position::translate() {
    if (x == xTo && y == yTo) return -1;
    const int stepX = (xTo - x) / 2;
    const int stepY = (yTo - y) / 2;
    // Integer halving turns a gap of 1 into a step of 0, so a gap of up to 3 on both axes is
    // closed at once.
    if (Res::abs(stepX) <= 1 && Res::abs(stepY) <= 1) {
        x = xTo;
        y = yTo;
        return 0;
    }
    x += stepX;
    y += stepY;
    return Res::distance(x, y, xTo, yTo) <= distant / 5 ? 2 : 1;
}
