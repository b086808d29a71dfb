#pragma once

#include <array>
#include <string>

class mGraphics;

// A damage or gain that rises over somebody's head for a moment.
struct FlyText {
    static constexpr int kFree = -1;

    static std::array<FlyText, 5> slots;

    bool isBusy() const { return risen != kFree; }
    void update();
    void paint(mGraphics& g) const;

    std::string text;
    int x = 0, y = 0, dx = 0, dy = 0;
    int style = 0;
    int risen = kFree;
};
