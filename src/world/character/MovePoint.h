#pragma once

// A point that a character is to reach, and the way it sets out for it.
class MovePoint {
public:
    static constexpr int kStay = 1, kRun = 2, kJump = 3, kFall = 4, kSwim = 10;

    MovePoint(int xEnd, int yEnd, int status = 0, int dir = 0) : xEnd(xEnd), yEnd(yEnd), status(status), dir(dir) {}

    int xEnd = 0, yEnd = 0;
    int status = 0;
    int dir = 0;
};
