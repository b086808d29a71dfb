#pragma once

class mGraphics;

// Something with a place on the map; also a plain record of where somebody stood.
class MainObject {
public:
    MainObject() = default;
    MainObject(int x, int y, int dir, int hOne) : x(x), y(y), dir(dir), hOne(hOne) {}
    virtual ~MainObject() = default;

    virtual void paint(mGraphics& /*g*/) {}
    virtual void update() {}

    int x = 0, y = 0, dir = 0, hOne = 0;
    int f = 0;
};
