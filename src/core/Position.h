#pragma once

#include <cstdint>

#include "core/Ref.h"

class Layer;
class mGraphics;

// A point that can glide to a target.
struct Position {
    Position() = default;
    Position(int x, int y, int anchor = 0) : x(x), y(y), anchor(anchor) {}

    void setPosTo(int xT, int yT);
    // Halves the way left: -1 already there, 0 just arrived, 1 under way, 2 nearly there.
    int translate();
    void update() const;
    void paint(mGraphics& graphics) const;

    int x = 0, y = 0, anchor = 0, g = 0, v = 0, w = 0, h = 0, color = 0, limitY = 0;
    Ref<Layer> layer;
    std::int16_t yTo = 0, xTo = 0, distant = 0;
};
