/*
 * Moves the own character by the held keys or towards a tapped target. applyKeys picks a handler
 * by statusMe, and the handlers set the speed, the facing and the next status. setCharJump and
 * startRun report a changed position to the server before they change the speed, so the place
 * where the new motion starts is sent first.
 */
#include "game/control/Steering.h"

#include <cstdint>
#include <cstdlib>

#include "app/GameCanvas.h"
#include "app/KeyIndex.h"
#include "core/Music.h"
#include "net/Service.h"
#include "world/character/Char.h"

namespace Steering {
namespace {

// Upward speeds are negative, so the higher jump has the lower number.
constexpr int kHighJump = -10, kLowJump = -8, kSecondJump = -7, kLeapSpeed = 4, kSwimSpeed = 5;
// A second jump starts only near the top of the first.
constexpr int kNearTop = -3;
constexpr int kBesideX = 20, kBesideY = 10;
constexpr float kStepVolume = 12;

bool held(int key) {
    return GameCanvas::keyHold[key];
}

// -1, 1, or 0 for neither. Left wins.
int direction(bool left, bool right) {
    if (left) return -1;
    return right ? 1 : 0;
}

int walkDirection() {
    return direction(held(KeyIndex::kLeft), held(KeyIndex::kRight));
}

int leapDirection() {
    return direction(held(KeyIndex::kUpLeft), held(KeyIndex::kUpRight));
}

// Clearing cp1 makes the second jump available again.
void takeOff(Char& me, int cvy) {
    me.cvy = cvy;
    me.statusMe = Char::A_JUMP;
    me.cp1 = 0;
}

void reportIfMoved(const Char& me) {
    if (me.cx != me.cxSend || me.cy != me.cySend) Service::gI()->charMove();
}

void startRun(Char& me, int cvx) {
    if (me.cx != me.cxSend) Service::gI()->charMove();
    me.updateCharRun();
    me.statusMe = Char::A_RUN;
    me.cvx = cvx;
}

// Turning round takes a tick of its own.
void turnOrMove(Char& me, int dir, int cvx) {
    // With no direction held cvx is left alone, so this does not stop the character.
    if (dir == 0) return;
    // Facing right with left held, the first call only flips cdir; the next one sets cvx.
    if (me.cdir == -dir) {
        me.cdir = dir;
    } else {
        me.cvx = cvx;
    }
}

bool leap(Char& me) {
    const int dir = leapDirection();
    if (dir == 0) return false;
    me.cdir = dir;
    setCharJump(me, dir * kLeapSpeed);
    return true;
}

bool steerStanding(Char& me) {
    if (held(KeyIndex::kUp)) {
        me.updateCharJump();
        setCharJump(me, 0);
        me.updateCharJump();
        return true;
    }
    if (leap(me)) return true;

    const int dir = walkDirection();
    if (dir == 0) return false;
    me.updateCharRun();
    if (me.cdir == -dir) {
        me.cdir = dir;
    } else {
        startRun(me, dir * me.getSpeed());
        me.isStartSoundRun = true;
        Music::play(Music::RUN, kStepVolume);
    }
    return true;
}

bool steerRunning(Char& me) {
    if (held(KeyIndex::kUp)) {
        setCharJump(me, me.cvx);
        return true;
    }
    if (leap(me)) return true;

    const int dir = walkDirection();
    turnOrMove(me, dir, dir * me.getSpeed() + me.cBonusSpeed);
    return dir != 0;
}

void steerJumping(Char& me) {
    const int dir =
        direction(held(KeyIndex::kLeft) || held(KeyIndex::kUpLeft), held(KeyIndex::kRight) || held(KeyIndex::kUpRight));
    turnOrMove(me, dir, dir * me.getSpeed());

    const bool upward = held(KeyIndex::kUp) || leapDirection() != 0;
    // Allowed from a cvy of -3 on; at -10 the first jump is still too fast. cp1 then blocks a
    // third jump until takeOff clears it.
    if (upward && me.canJumpHigh && me.cp1 == 0 && me.cvy >= kNearTop) {
        ++me.cp1;
        me.cvy = kSecondJump;
    }
}

void steerFalling(Char& me) {
    if (GameCanvas::keyPressed[KeyIndex::kUp]) GameCanvas::clearKeyPressed();
    const int dir = walkDirection();
    turnOrMove(me, dir, dir * me.getSpeed());
}

void steerSwimming(Char& me) {
    if (held(KeyIndex::kUp)) {
        reportIfMoved(me);
        takeOff(me, kHighJump);
    } else {
        const int dir = walkDirection();
        turnOrMove(me, dir, dir * kSwimSpeed);
    }
}

// A run loses 1 of its speed each tick. Wide, as a server may put either end anywhere.
int speedToCover(std::int64_t distance) {
    // A run at speed s covers s + (s - 1) + ... + 1 = s(s + 1) / 2. The loop stops at the last
    // speed whose run stays short of the distance: for 100 it gives 13, which covers 91, as 14
    // would cover 105. The result is at least 1.
    std::int64_t speed = 1;
    while ((speed + 1) * (speed + 2) / 2 < distance) ++speed;
    return static_cast<int>(speed);
}

}  // namespace

bool applyKeys(Char& me) {
    // Only standing and running tell whether a key was used. The other states give false even
    // after steering, so updateKey can still let a tap choose a target.
    switch (me.statusMe) {
        case Char::A_STAND: return steerStanding(me);
        case Char::A_RUN: return steerRunning(me);
        case Char::A_JUMP: steerJumping(me); break;
        case Char::A_FALL: steerFalling(me); break;
        case Char::A_WATERRUN: steerSwimming(me); break;
        case Char::A_WATERDOWN:
            if (held(KeyIndex::kUp)) takeOff(me, kHighJump);
            break;
        default: break;
    }
    return false;
}

void setCharJump(Char& me, int cvx) {
    reportIfMoved(me);
    me.cvx = cvx;
    takeOff(me, me.canJumpHigh ? kHighJump : kLowJump);
}

void approach(Char& me, int x, int y) {
    // Widened first, since the difference of two ints can overflow.
    const std::int64_t distance = std::abs(std::int64_t{me.cx} - x);
    // Both must be near: a target 5 pixels aside but 50 above still starts a run, at speed 2.
    if (distance <= kBesideX && std::abs(std::int64_t{me.cy} - y) <= kBesideY) return;

    const int dir = x < me.cx ? -1 : 1;
    me.updateCharRun();
    // Set directly, without the tick that turnOrMove spends on turning.
    me.cdir = dir;
    startRun(me, dir * speedToCover(distance));
}

}  // namespace Steering
