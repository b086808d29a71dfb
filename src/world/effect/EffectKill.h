#pragma once

#include "world/effect/MainEffect.h"

class Char;
class Mob;

// The projectile of a monster's attack. It only shows the hit: the numbers have already changed.
class EffectKill : public MainEffect {
public:
    // Values of typeEffect.
    static constexpr int kHoming = 0, kStraight = 1;

    EffectKill(int typeKill, const Ref<Mob>& mobAttack, const Ref<Char>& target, int subtype);

    void update() override;
    void paint(mGraphics& g) override;

    // The monster and the character as they stood at the launch.
    MainObject objKill, objBeKillMain;
    // Held to the end of the flight: a target that has left still gets its spark.
    Ref<Char> charbeAttack;
    int subType = 0;
    // In degrees, clockwise from the right.
    int gocT_Arc = 0;
    // Speeds are scaled by 1024.
    int va = 4096, vX1000 = 0, vY1000 = 0;
    int life = 0;

private:
    void stepStraight();
    void updateHoming();
    void turnToward(int dx, int dy);
    void hit();
    void remove();
};
