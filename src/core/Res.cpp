/*
 * Offers angle, distance, random and text helpers that mostly forward to CRes, Util and one
 * generator shared by the whole game. Sine, cosine and tangent fold their angle into one turn
 * before the lookup.
 */
#include "core/Res.h"

#include "core/CRes.h"
#include "core/Util.h"
#include "core/mRandom.h"

namespace {

mRandom r;

}  // namespace

// Folds by a single turn, so the angle must lie from -360 to 719: 725 would come out as 365.
int Res::fixangle(int angle) {
    if (angle > 359) angle -= 360;
    return angle < 0 ? angle + 360 : angle;
}

int Res::sin(int a) {
    return CRes::sin(fixangle(a));
}

int Res::cos(int a) {
    return CRes::cos(fixangle(a));
}

int Res::tan(int a) {
    return CRes::tan(fixangle(a));
}

int Res::atan(int t) {
    return CRes::atan(t);
}

int Res::angle(int dx, int dy) {
    return CRes::angle(dx, dy);
}

int Res::distance(int x1, int y1, int x2, int y2) {
    return CRes::getDistance(x1, y1, x2, y2);
}

bool Res::inRect(int x1, int y1, int width, int height, int x2, int y2) {
    return x2 >= x1 && x2 <= x1 + width && y2 >= y1 && y2 <= y1 + height;
}

int Res::rnd(int a) {
    return r.nextInt(a);
}

// Counts 16 ticks per 1000 milliseconds and rounds up once the remainder exceeds 4: 100 gives
// 1600, so 1 tick and 1 more for the remaining 600.
int Res::s2tick(int milliseconds) {
    const int scaled = 16 * milliseconds;
    return scaled / 1000 + (scaled % 1000 > 4 ? 1 : 0);
}

Array<std::string> Res::split(const std::string& text, const std::string& separator, int count) {
    Array<std::string> pieces(count);
    for (std::string& piece : Util::split(text, separator)) pieces.push_back(std::move(piece));
    return pieces;
}
