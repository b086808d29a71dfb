#pragma once

#include <string>

#include "core/Array.h"
#include "core/Math.h"

class mGraphics;

// Whole degrees, with sines scaled by 1024. Unlike CRes, it normalises an angle first and rounds products down.
class Res {
public:
    // The tables are constants; nothing is left to build.
    static void init() {}

    static int fixangle(int angle);
    static int sin(int a);
    static int cos(int a);
    static int tan(int a);
    static int atan(int t);
    static int angle(int dx, int dy);
    static int xetVX(int goc, int d) { return (cos(fixangle(goc)) * d) >> 10; }
    static int xetVY(int goc, int d) { return (sin(fixangle(goc)) * d) >> 10; }

    static constexpr int abs(int value) { return Math::abs(value); }
    static int sqrt(int a) { return Math::sqrt(a); }
    static int distance(int x1, int y1, int x2, int y2);
    static double pitago(int dx, int dy) { return distance(0, 0, dx, dy); }
    // Edges included.
    static bool inRect(int x1, int y1, int width, int height, int x2, int y2);

    static int rnd(int a);
    static int random(int a, int b) { return a + rnd(b - a); }

    static int s2tick(int milliseconds);
    static Array<std::string> split(const std::string& text, const std::string& separator, int count = 0);
    static void outt(const std::string& /*s*/) {}
    static void resetTrans(mGraphics& g);
};
