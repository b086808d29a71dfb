/*
 * Turns the pointer's offset from the pad's centre into one direction key, set as both held and
 * pressed. Each update first steers by the offset kept from the update before, then measures a new
 * one and steers again. Without a touch, or when the touch began too far from the centre, the pad
 * goes back to its resting place and forgets the offset.
 */
#include "game/hud/GamePad.h"

#include "app/GameCanvas.h"
#include "app/KeyIndex.h"
#include "core/CRes.h"
#include "core/Res.h"
#include "game/hud/GuiMain.h"
#include "graphics/StaticObj.h"
#include "graphics/loadImageInterface.h"

namespace {

// The square in the bottom left corner where steering starts, and how far from the centre a touch is the pad's.
constexpr int kZone = 100, kZoneTop = GameCanvas::h - kZone, kCatch = 50;
constexpr int kDeadZone = 4;
constexpr int kLastDirectionKey = 9;

// Clockwise from the right.
constexpr struct {
    int lastAngle, key;
} kSectors[] = {{70, KeyIndex::kRight},   {115, KeyIndex::kDown}, {205, KeyIndex::kLeft},
                {250, KeyIndex::kUpLeft}, {295, KeyIndex::kUp},   {340, KeyIndex::kUpRight}};

// Takes the first sector whose last angle is not passed: 80 is beyond 70 but within 115, so it
// means down. Right lies across the zero angle, so 350 passes every entry and falls through to it
// as well.
int keyAt(int angle) {
    for (const auto& sector : kSectors) {
        if (angle <= sector.lastAngle) return sector.key;
    }
    return KeyIndex::kRight;
}

bool isTouching() {
    return GameCanvas::isPointerDown && !GameCanvas::isPointerJustRelease;
}

bool isInZone(int x, int y) {
    return x <= kZone && y >= kZoneTop;
}

// The sheet holds the idle look above the active one.
void paintHalf(mGraphics& g, const Ref<mBitmap>& sheet, bool active, int x, int y) {
    const int h = mGraphics::getImageHeight(sheet) / 2;
    g.drawRegion(sheet, 0, active ? h : 0, mGraphics::getImageWidth(sheet), h, mGraphics::TRANS_NONE, x, y,
                 StaticObj::VCENTER_HCENTER);
}

}  // namespace

GamePad::GamePad() : yC(GameCanvas::h - 52) {}

void GamePad::update() {
    if (isTouching()) steerByLastOffset();
    const int x = GameCanvas::pxFirst, y = GameCanvas::pyFirst;
    if (!isTouching() || x >= xC + kCatch || y < yC - kCatch || y >= GameCanvas::h) {
        ResetMove();
    } else if (isInZone(x, y)) {
        followPointer();
    }
}

// Works with the offset of the update before; for a new touch that is zero after ResetMove(), so
// no key is set yet. Marking the pad as used here also makes followPointer() keep the present
// centre instead of moving it to where the touch began.
void GamePad::steerByLastOffset() {
    if (!isGamePad) {
        xM = xC;
        yM = yC;
    }
    const int x = GameCanvas::px, y = GameCanvas::py;
    if (!isInZone(xC, yC) || x >= kZone || y < kZoneTop || y >= GameCanvas::h) return;
    isGamePad = true;
    steer();
}

void GamePad::followPointer() {
    if (!isGamePad) {
        xC = xM = GameCanvas::pxFirst;
        yC = yM = GameCanvas::pyFirst;
    }
    isGamePad = true;
    deltaX = GameCanvas::px - xC;
    deltaY = GameCanvas::py - yC;
    steer();
}

// Near the centre the keys stay as they are.
void GamePad::steer() {
    // An offset of (4, -4) changes nothing, while (5, 0) steers. The test also keeps the distance
    // above zero, by which placeKnob() divides.
    if (CRes::abs(deltaX) <= kDeadZone && CRes::abs(deltaY) <= kDeadZone) return;
    placeKnob(CRes::getDistance(deltaX, deltaY));
    // Must come before the new key is set, because it would clear that key too.
    resetHold();
    const int key = keyAt(CRes::angle(deltaX, deltaY));
    GameCanvas::keyHold[key] = true;
    GameCanvas::keyPressed[key] = true;
}

// Inside the square around the centre the knob sits under the finger. Farther out the offset is
// shortened to the radius: (30, 40) has the length 50, so the knob goes to 30 * 18 / 50 = 10 and
// 40 * 18 / 50 = 14 from the centre. A result outside the square leaves the knob at its last
// accepted place.
void GamePad::placeKnob(int d) {
    if (GameCanvas::isPointerHoldIn(xC - R, yC - R, 2 * R, 2 * R)) {
        xM = GameCanvas::px;
        yM = GameCanvas::py;
        return;
    }
    const int x = xC + deltaX * R / d, y = yC + deltaY * R / d;
    if (Res::inRect(xC - R, yC - R, 2 * R, 2 * R, x, y)) {
        xMLast = x;
        yMLast = y;
    }
    xM = xMLast;
    yM = yMLast;
}

void GamePad::ResetMove() {
    // Home is midway between the left and right arrows of the button pad, at the height of the up
    // arrow: arrows at 30 and 90 give 60.
    xC = xM = (GuiMain::xL + GuiMain::xR) / 2;
    yC = yM = GuiMain::yU;
    // Or the next touch would set off in the direction of this one.
    deltaX = deltaY = 0;
    isGamePad = false;
    resetHold();
}

void GamePad::resetHold() const {
    const bool inUse = GameCanvas::isPointerDown || GameCanvas::isPointerClick || GameCanvas::isPointerJustRelease;
    const bool onPad = CRes::abs(GameCanvas::px - xC) <= kCatch && GameCanvas::py >= yC - kCatch;
    // An idle update calls this through ResetMove(), so without a pointer near the pad the keys
    // held by other means must survive.
    if (!GuiMain::isAnalog || !inUse || !onPad) return;

    for (int key = KeyIndex::kUpLeft; key <= kLastDirectionKey; ++key) {
        // The fire key lies within this run of key numbers but is no direction.
        if (key == KeyIndex::kFire) continue;
        GameCanvas::keyHold[key] = false;
        GameCanvas::keyPressed[key] = false;
    }
    // Letting go of the pad is no tap on the world.
    if (GameCanvas::isPointerJustRelease) GameCanvas::clearAllPointerEvent();
}

void GamePad::paint(mGraphics& g) const {
    paintHalf(g, loadImageInterface::imgHotKey[0], isGamePad, xC, yC);
    paintHalf(g, loadImageInterface::imgHotKey[1], isGamePad, xM, yM);
}
