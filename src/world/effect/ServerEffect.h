#pragma once

#include <cstdint>

#include "world/effect/Effect2.h"

class Char;
class EffectCharPaint;

// Plays an entry of the effect table at a point or on a character. An id outside the table starts nothing.
class ServerEffect : public Effect2 {
public:
    // Positions in the effect table.
    static constexpr int kLevelUp = 22, kPortal = 24, kHit = 25, kDust = 26, kRevival = 34, kItemSparkle = 36,
                         kMonsterReturn = 37, kLanding = 60;

    // A count below 1 plays once.
    static void addServerEffect(int id, int cx, int cy, int loopCount, int dir = 1);
    static void addServerEffect(int id, int cx, int cy, bool loopForever);
    static void addServerEffect(int id, const Ref<Char>& c, int loopCount);

    void update() override;
    void paint(mGraphics& g) override;

    Ref<EffectCharPaint> eff;
    int i0 = 0;
    int x = 0, y = 0;
    int dir = 1;
    Weak<Char> c;
    bool isloopForever = false;
    std::int16_t loopCount = 0;
};
