/*
 * Checks how input becomes movement, in two steps: the pads and the keyboard set entries of
 * GameCanvas::keyHold, and Steering turns a held key into status, direction and speed. Some tests
 * run whole frames, while others call Steering directly to see one step without the rest of the
 * world moving the hero. The pad tests look at the held keys alone.
 */
#include "app/GameCanvas.h"
#include "app/KeyIndex.h"
#include "game/GameScr.h"
#include "game/control/Steering.h"
#include "game/hud/GamePad.h"
#include "game/hud/GuiMain.h"
#include "support/SentMessages.h"
#include "support/WorldFixture.h"
#include "world/character/Char.h"
#include "world/monster/Mob.h"

namespace {

using namespace KeyIndex;

class Movement : public WorldFixture {
protected:
    // Returns the indices in rising order, so a comparison with one key also proves that no other
    // is held.
    static std::vector<int> heldKeys() {
        std::vector<int> keys;
        for (int key = 0; key < kCount; ++key) {
            if (GameCanvas::keyHold[key]) keys.push_back(key);
        }
        return keys;
    }
};

TEST_F(Movement, TheArrowKeysRunAndJumpAndTheCameraFollows) {
    const int cameraBefore = GameScr::cmx;
    keyDown(HostKey::Right);
    tick(20);
    keyUp(HostKey::Right);
    // Lets the hero stop and the camera catch up before the two distances are compared, and lets
    // the last position go out to the server.
    tick(30);
    EXPECT_GT(me()->cx, kStartX + 90);
    EXPECT_NEAR(GameScr::cmx - cameraBefore, me()->cx - kStartX, 2);
    EXPECT_EQ(roomServer.takeRequests("char_move").back().getInt("x_position"), me()->cx);

    press(HostKey::Up);
    EXPECT_LT(me()->cy, kFloorY);
    EXPECT_TRUE(tickUntil([] { return me()->statusMe == Char::A_STAND; }));
}

TEST_F(Movement, WhatAKeyDoesDependsOnTheStatus) {
    struct State {
        int status, dir, vx, vy;
    };
    // Pairs of rows mark the limits: a key against the hero's direction only turns him when
    // standing, and the same key again starts the run; a second jump is refused at an upward speed
    // of 4 and allowed at 3.
    const struct {
        const char* name;
        State before;
        int key;
        State after;
    } cases[] = {
        {"standing turns first", {Char::A_STAND, 1, 0, 0}, kLeft, {Char::A_STAND, -1, 0, 0}},
        {"standing starts a run", {Char::A_STAND, -1, 0, 0}, kLeft, {Char::A_RUN, -1, -5, 0}},
        {"standing leaps", {Char::A_STAND, 1, 0, 0}, kUpLeft, {Char::A_JUMP, -1, -4, -10}},
        {"a running jump keeps its speed", {Char::A_RUN, 1, 3, 0}, kUp, {Char::A_JUMP, 1, 3, -10}},
        {"running turns", {Char::A_RUN, 1, 3, 0}, kLeft, {Char::A_RUN, -1, 3, 0}},
        {"no second jump on the way up", {Char::A_JUMP, 1, 0, -4}, kUp, {Char::A_JUMP, 1, 0, -4}},
        {"a second jump near the top", {Char::A_JUMP, 1, 0, -3}, kUpRight, {Char::A_JUMP, 1, 5, -7}},
        {"falling steers", {Char::A_FALL, 1, 0, 2}, kRight, {Char::A_FALL, 1, 5, 2}},
        {"swimming", {Char::A_WATERRUN, -1, 0, 0}, kLeft, {Char::A_WATERRUN, -1, -5, 0}},
        {"out of the water", {Char::A_WATERDOWN, 1, 0, 1}, kUp, {Char::A_JUMP, 1, 0, -10}},
        {"the dead stay", {Char::A_DEAD, 1, 0, 0}, kUp, {Char::A_DEAD, 1, 0, 0}},
    };
    Char& hero = *me();
    for (const auto& c : cases) {
        std::tie(hero.statusMe, hero.cdir, hero.cvx, hero.cvy) =
            std::tuple(c.before.status, c.before.dir, c.before.vx, c.before.vy);
        // The same hero serves all rows, so what an earlier row left in cp1 and in the held keys
        // is cleared first.
        hero.cp1 = 0;
        GameCanvas::clearKeyHold();
        GameCanvas::keyHold[c.key] = true;
        Steering::applyKeys(hero);
        EXPECT_EQ(std::tuple(hero.statusMe, hero.cdir, hero.cvx, hero.cvy),
                  std::tuple(c.after.status, c.after.dir, c.after.vx, c.after.vy))
            << c.name;
    }
}

TEST_F(Movement, TheApproachStartsJustFastEnough) {
    // Up to 20 across and 10 down counts as arrived, so nothing starts. Otherwise the speeds fit
    // the largest v with 1 + 2 + ... + v below the distance across, at least 1: the sum to 6 is
    // 21, so 21 gives 5 and 22 gives 6.
    const struct { int dx, dy, speed; } cases[] = {{20, 10, 0}, {21, 10, 5}, {20, 11, 5}, {-22, 0, -6}, {0, 40, 1}};
    for (const auto& c : cases) {
        me()->cvx = 0;
        Steering::approach(*me(), me()->cx + c.dx, me()->cy + c.dy);
        EXPECT_EQ(me()->cvx, c.speed) << c.dx << ", " << c.dy;
    }

    // The distance of 4,000,000,000 does not fit a 32-bit int. The sum up to 89,442 is
    // 3,999,980,403, and one more term would pass the distance.
    me()->cx = -2'000'000'000;
    Steering::approach(*me(), 2'000'000'000, me()->cy);
    EXPECT_EQ(me()->cvx, 89'442) << "the ends of the widest distance";
}

TEST_F(Movement, TheButtonPadHoldsTheKeyUnderTheFinger) {
    const struct {
        int x, y, key;
    } buttons[] = {{30, 215, kLeft}, {90, 215, kRight}, {60, 180, kUp}, {30, 180, kUpLeft}, {90, 180, kUpRight}};
    // The finger comes down above the arrows and slides onto them: this pad follows the finger
    // wherever the press began.
    pointerDown(60, 100);
    for (const auto& button : buttons) {
        pointerMove(button.x, button.y);
        EXPECT_EQ(heldKeys(), std::vector{button.key});
    }
    pointerUp(90, 180);
    EXPECT_EQ(heldKeys(), std::vector<int>{});
}

class AnalogPad : public Movement {
protected:
    static constexpr int kX = 60, kY = 192;

    void SetUp() override {
        // Set before the base SetUp, so the world starts with the analog pad already chosen.
        GuiMain::isAnalog = true;
        Movement::SetUp();
    }
    // The player's setting lasts the whole run.
    void TearDown() override {
        Movement::TearDown();
        GuiMain::isAnalog = false;
    }
};

TEST_F(AnalogPad, TheFingersDirectionHoldsOneKey) {
    // Slightly slanted drags still give a plain direction, as with (30, -3). An even diagonal has
    // a key of its own upwards, but (4, 4) downwards counts as right.
    const struct {
        int dx, dy, key;
    } drags[] = {{10, 0, kRight}, {0, 10, kDown},      {-10, 0, kLeft},  {-10, -10, kUpLeft},
                 {0, -10, kUp},   {10, -10, kUpRight}, {30, -3, kRight}, {4, 4, kRight}};
    pointerDown(kX, kY);
    EXPECT_EQ(heldKeys(), std::vector<int>{});
    for (const auto& drag : drags) {
        pointerMove(kX + drag.dx, kY + drag.dy);
        EXPECT_EQ(heldKeys(), std::vector{drag.key}) << drag.dx << ", " << drag.dy;
    }
    // 45 lies beyond the pad's radius, so the knob stops at R while the finger goes on.
    pointerMove(kX + 45, kY);
    EXPECT_EQ(std::pair(GuiMain::gamePad->xM, GuiMain::gamePad->yM), std::pair(kX + GamePad::R, kY));
}

TEST_F(AnalogPad, ANewTouchForgetsTheLastDirection) {
    drag(kX, kY, kX + 15, kY);
    pointerDown(kX, kY);
    EXPECT_EQ(heldKeys(), std::vector<int>{});
}

TEST_F(AnalogPad, ATouchFromOutsideDoesNotSteer) {
    pointerDown(kX + 50, kY);
    // The same spot would hold the right key had the press begun on the pad.
    pointerMove(kX + 15, kY);
    EXPECT_EQ(heldKeys(), std::vector<int>{});
    EXPECT_FALSE(GuiMain::gamePad->isGamePad);
}

TEST_F(AnalogPad, LettingGoIsNoTapOnTheWorld) {
    // Adding the camera's offset puts the monster at the pad's column on the screen, so a tap
    // there could reach both.
    const Ref<Mob> mob = addMonster(1, GameScr::cmx + kX);
    mob->mobName.clear();
    mob->isGetInfo = true;
    tapWorld(mob->x, mob->y - 5);
    EXPECT_EQ(SentMessages::take(), SentMessages::List{});
}

}  // namespace
