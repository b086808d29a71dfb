/*
 * Keeps the state of one particle, which moves by its velocity on each update while f counts the
 * updates; points nested in vecEffPoint are not moved along.
 */
#pragma once

#include <string>

#include "core/Ref.h"
#include "core/mVector.h"

// A particle of an effect.
struct Point {
    Point() = default;
    Point(int x, int y) : x(x), y(y) {}

    void update() {
        x += vx;
        y += vy;
        ++f;
    }

    int x = 0, y = 0, g = 0, v = 0, w = 0, h = 0, color = 0, limitY = 0;
    int vx = 0, vy = 0, x2 = 0, y2 = 0, dis = 0, f = 0, fRe = 0, frame = 0;
    mVector<Ref<Point>> vecEffPoint;
    std::string name;
};
