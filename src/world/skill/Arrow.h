#pragma once

#include <array>

#include "core/Ref.h"

class Arrowpaint;
class Char;
class mGraphics;

// The projectile of a skill. It homes on whatever its caster has in focus.
class Arrow {
public:
    // The borders in degrees of 16 directions, and each direction's picture and transform.
    static constexpr std::array<int, 18> ARROWINDEX = {0,   15,  37,  52,  75,  105, 127, 142, 165,
                                                       195, 217, 232, 255, 285, 307, 322, 345, 370};
    static constexpr std::array<int, 25> FRAME = {0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0,
                                                  1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0};
    static constexpr std::array<int, 16> TRANSFORM = {0, 0, 0, 7, 6, 6, 6, 2, 2, 3, 3, 4, 5, 5, 5, 1};

    Arrow(const Ref<Char>& caster, Ref<Arrowpaint> pictures, int x, int y);

    static int findDirIndexFromAngle(int angle);
    void update();
    void paint(mGraphics& g) const;
    void endMe();

    int life = 10;
    int ax = 0, ay = 0, axTo = 0, ayTo = 0;
    // The last move, and what it left over, in sixteenths of a pixel.
    int avx = 0, avy = 0, adx = 0, ady = 0;
    Weak<Char> charBelong;
    Ref<Arrowpaint> arrp;

private:
    void flyTo(int x, int y, int w, int h);
};
