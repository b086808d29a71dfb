/*
 * Offers integer helpers for angles, distances, overlap and random draws. Sines and cosines carry
 * a factor of 1024, which xetVX and xetVY take out again when they split a length into its x and y
 * parts.
 */
#pragma once

#include <string>

#include "core/Array.h"
#include "core/Math.h"

class myReader;

// Whole degrees, with sines scaled by 1024. Angles must lie in 0 to 360, and products are truncated.
class CRes {
public:
    // The tables are constants; nothing is left to build.
    static void loadbegin() {}

    static int fixangle(int angle);
    static int sin(int a);
    static int cos(int a);
    static int tan(int a);
    static int atan(int t);
    static int angle(int dx, int dy);
    static int subangle(int a1, int a2);
    // Multiplies before dividing to keep the fraction: goc 60 and d 10 give 512 * 10 / 1024 = 5.
    static int xetVX(int goc, int d) { return cos(goc) * d / 1024; }
    static int xetVY(int goc, int d) { return sin(goc) * d / 1024; }

    static constexpr int abs(int value) { return Math::abs(value); }
    static int pow(int data, int x) { return Math::pow(data, x); }
    static int sqrt(int a) { return Math::sqrt(a); }
    // The sum of squares must fit in an int, which holds for x and y up to 32767 in size.
    static int getDistance(int x, int y) { return sqrt(x * x + y * y); }
    static int getDistance(int x, int y, int x2, int y2) { return getDistance(x - x2, y - y2); }
    // Adds the distances along the axes, with no root: (0, 0) to (3, 4) gives 7, not 5.
    static int setDis(int x1, int y1, int x2, int y2) { return abs(x1 - x2) + abs(y1 - y2); }
    // Touching spans overlap.
    static bool checkCollider(int x1, int xw1, int x2, int xw2, int y1, int yh1, int y2, int yh2) {
        // xw and yh are end coordinates, not sizes. Both x spans come first in the parameters,
        // then both y spans.
        return xw1 >= x2 && xw2 >= x1 && yh2 >= y1 && yh1 >= y2;
    }

    static int random(int a);
    // Reversed bounds give 0, even where 0 lies outside them.
    static int random(int a, int b) { return b < a ? 0 : a + random(b - a); }
    static int random_Am(int a, int b);
    static int random_Am_0(int a);

    static std::int8_t readSignByte(myReader& iss);
    static Bytes& encoding(Bytes& array);
    static bool CheckDelRMS(const std::string& key);
    static void saveRMSName(const std::string& /*ID*/, const Bytes& /*data*/) {}
};
