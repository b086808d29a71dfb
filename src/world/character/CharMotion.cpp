// One tick of each motion status.

#include "account/RoomConnectionHandler.h"
#include "app/GameCanvas.h"
#include "core/Math.h"
#include "game/GameScr.h"
#include "world/character/Char.h"
#include "world/character/Figure.h"
#include "world/effect/ServerEffect.h"
#include "world/map/TileMap.h"

namespace {

constexpr int kCell = TileMap::size;
constexpr int kDustTicks = 10, kStrideTicks = 5;
constexpr int kLedgeSpeed = 3, kLandingSpeed = 5, kSplashSpeed = 7, kSwimSpeed = 2;

// False when there was no speed left to lose.
bool slowDown(int& speed) {
    // Going from 1 to 0 still returns true, so callers see the standstill one tick later.
    if (speed == 0) return false;
    speed += speed > 0 ? -1 : 1;
    return true;
}

// A bridge cell sags together with the cell above it.
void setSagging(int x, int feetY, bool sags) {
    // With the feet on the upper edge of the bridge cell, the first point lies in that cell and
    // the second in the one above it.
    for (const int y : {feetY + 1, feetY - 2}) {
        if (!TileMap::contains(x, y)) continue;
        (sags ? TileMap::setTileTypeAtPixel : TileMap::killTileTypeAt)(x, y, TileMap::T_DOWN1PIXEL);
    }
}

}  // namespace

// Ends a motion and clears what the next one would misread: speeds, the counters and the start of
// the fall. With A_NOTHING, updateOther takes over for other players.
void Char::stop(int status) {
    statusMe = status;
    cvx = cvy = cp1 = cp2 = cyStartFall = 0;
}

void Char::advanceStride() {
    // cp1 runs from 0 to 4. Running halves it, which gives three frames (0, 0, 1, 1, 2), while
    // swimming uses all five.
    if (++cp1 >= kStrideTicks) cp1 = cBonusSpeed = 0;
}

// Where a wall ahead, `height` above the feet, holds the character.
std::optional<int> Char::stopAtWall(int height) const {
    if (cdir == 1) {
        if (TileMap::tileTypeAt(cx + chw, cy - height, TileMap::T_LEFT)) return TileMap::tileXofPixel(cx + chw) - chw;
    } else if (TileMap::tileTypeAt(cx - chw - 1, cy - height, TileMap::T_RIGHT)) {
        return TileMap::tileXofPixel(cx - chw - 1) + kCell + chw;
    }
    return std::nullopt;
}

// Somebody who is more than half a cell into the wall goes on.
void Char::meetWallInAir() {
    const int front = cdir == 1 ? cx + chw : cx - chw;
    if (!TileMap::tileTypeAt(front, cy - 1, cdir == 1 ? TileMap::T_LEFT : TileMap::T_RIGHT)) return;
    const int wall = TileMap::tileXofPixel(front);
    if (cdir == 1 ? cx > wall + kCell / 2 : cx < wall + kCell / 2) return;
    cx = cdir == 1 ? wall - chw : TileMap::tileXofPixel(front + kCell) + chw;
    cvx = 0;
}

void Char::updateCharStand() {
    cvx = cvy = 0;
    if (++cp1 > 30) cp1 = 0;
    cf = Figure::standingFrame(cp1);
    updateCharInBridge();
    takeExit(false);
}

void Char::updateCharInBridge() const {
    if (TileMap::tileTypeAt(cx, cy + 1, TileMap::T_BRIDGE)) setSagging(cx, cy, true);
    // The character may have come from either side, so both neighbouring cells are raised again.
    for (const int x : {cx - kCell, cx + kCell}) {
        if (TileMap::tileTypeAt(x, cy + 1, TileMap::T_DOWN1PIXEL)) setSagging(x, cy, false);
    }
}

void Char::updateCharRun() {
    if (--sleepaddEffBui <= 0) {
        ServerEffect::addServerEffect(ServerEffect::kDust, cx, cy + kFeetSink, -1, cdir);
        sleepaddEffBui = kDustTicks;
    }
    advanceStride();
    cf = Figure::kRun + cp1 / 2;

    const int fromX = cx;
    const bool wading = (TileMap::tileTypeAtPixel(cx, cy - 1) & TileMap::T_WATERFLOW) != 0;
    // Water just above the feet halves the step, rounded down: a speed of 5 moves 2 pixels.
    cx += wading ? cvx >> 1 : cvx;
    if (me) {
        finishOwnRunStep();
        return;
    }
    // Past the point means farther from it than before the step. From 100 to 108 with the point at
    // 103, the gap grows from 3 to 5 and the run stops; with the point at 105 it shrinks from 5 to
    // 3 and the run goes on.
    const bool ranPast =
        currentMovePoint && Math::abs(cx - currentMovePoint->xEnd) > Math::abs(fromX - currentMovePoint->xEnd);
    if (ranPast || stopAtWall(chh) || !TileMap::isGround(cx, cy)) stop(A_NOTHING);
}

void Char::finishOwnRunStep() {
    if (const auto x = stopAtWall(chh)) {
        cx = *x;
        cvx = 0;
    }
    if (cvx >= getSpeed() && cvx % 2 == 0) report();
    if (!slowDown(cvx)) {
        statusMe = A_STAND;
        cBonusSpeed = 0;
    }
    // Tested after the slowing down, so that missing ground overrides a stand chosen just above.
    if (!TileMap::isGround(cx, cy)) {
        report();
        cf = Figure::kRise;
        statusMe = A_FALL;
        cvx = cdir * kLedgeSpeed;
        cp2 = 0;
    }
    takeExit(true);
}

void Char::updateCharJump() {
    cx += cvx;
    cy += cvy;
    if (cy < 0) {
        cy = 0;
        // The increment below turns this into 0, so a jump that meets the top of the map ends in
        // the same tick.
        cvy = -1;
    }
    // Keeps the speed this tick moved with, as cvy already holds the next one. The high jump's
    // frames below cover the last four rising ticks, -4 to -1.
    const int rise = cvy++;
    steerToMovePoint();
    cf = cp1 == 0 ? Figure::kSomersault : Figure::kLeap;
    if (canJumpHigh && rise >= -4 && rise <= -1) cf = Figure::kDescend + 1 + rise;
    meetWallInAir();

    if (!me) {
        // For another player the jump also ends once it is higher than the point (a smaller y);
        // updateOther covers the rest.
        if (cvy == 0 || hitCeiling() || (currentMovePoint && cy < currentMovePoint->yEnd)) stop(A_NOTHING);
        return;
    }
    if (cvy == 0) setCharFallFromJump();
    if (const int target = exitUnderOwnFeet(); target != -1) {
        report();
        RoomConnectionHandler::SendChangeMap(target);
    } else if (hitCeiling()) {
        report();
        statusMe = A_FALL;
        cp1 = cp2 = 0;
        cvy = 1;
    }
}

bool Char::hitCeiling() const {
    // The first test keeps the probed point below the upper edge of the map.
    return cy > ch && TileMap::tileTypeAt(cx, cy - ch, TileMap::T_BOTTOM);
}

void Char::setCharFallFromJump() {
    statusMe = A_FALL;
    // The peak is kept for land(), which refuses floors above it. The first fall step follows at
    // once, so the report carries the position after it.
    cyStartFall = cy;
    cp1 = 0;
    cp2 = canJumpHigh ? 1 : 0;
    cvy = 1;
    updateCharFall();
    report();
}

void Char::updateCharFall() {
    if (cy + 4 >= TileMap::pxh) {
        statusMe = A_STAND;
        cvx = cvy = cyStartFall = 0;
        return;
    }
    if (cy % kCell == 0 && TileMap::isGround(cx, cy)) {
        report();
        stop(me ? A_STAND : A_NOTHING);
        if (me) return;
    }

    cf = Figure::kFall;
    cx += cvx;
    steerToMovePoint();
    cy += cvy;
    // Reports go out at speeds 0, 8, 16 and so on, not on each tick of the fall.
    if (cvy % 8 == 0) report();
    if (cvy < kMaxFallSpeed) ++cvy;
    meetWallInAir();
    if (land()) return;

    static const Array<int> somersaultEnd = {11, 10, 9, Figure::kDescend};
    // cvy has already grown here: the first step after a high jump comes with 2 and shows frame 9,
    // the next with 3 shows kDescend, and from 4 on it is kFall.
    if (cp2 == 1) cf = somersaultEnd.valueOr(cvy, Figure::kFall);
    if (cvy >= kSplashSpeed && TileMap::isSwimmable(cx, cy)) enterWater();

    if (me) return;
    if (TileMap::isGround(cx, cy + 1)) cf = Figure::kStand;
    // Falling on would only lead away from a point that lies above the feet.
    if (currentMovePoint && currentMovePoint->yEnd < cy) stop(A_NOTHING);
}

bool Char::land() {
    const int floor = TileMap::tileYofPixel(cy + kLandingReach);
    if (cvy < kLandingSpeed || !TileMap::isGround(cx, cy + kLandingReach)) return false;
    // A larger y is lower: a fall that began at 300 does not land on a floor at 288. Zero means
    // that no start was noted, and then any floor will do.
    if (cyStartFall != 0 && cyStartFall > floor) return false;
    cy = floor;
    stop(me ? A_STAND : A_NOTHING);
    if (!me) cf = Figure::kStand;
    report();
    return true;
}

void Char::enterWater() {
    statusMe = A_WATERRUN;
    cvx = cdir * kSwimSpeed;
    // A quarter of the falling speed is kept for sinking: 12 becomes 3. The feet are set to the
    // middle of the water cell.
    cvy >>= 2;
    cy = TileMap::tileYofPixel(cy) + kCell / 2;
    cyStartFall = 0;
    report();
}

void Char::updateCharWaterRun() {
    if (!TileMap::tileTypeAt(cx, cy, TileMap::T_WATERFLOW)) {
        report();
        statusMe = A_FALL;
    }
    advanceStride();
    cf = Figure::kRun + cp1;
    if (const auto x = stopAtWall(1)) {
        cx = *x;
        cvx = 0;
    }
    cx += cvx;
    // Entering at speed 2 moves 2 pixels, then 1, then 0; after that the character sinks, unless
    // something renews the speed.
    if (!slowDown(cvx)) {
        if (cx != cxSend) report();
        statusMe = A_WATERDOWN;
        cBonusSpeed = 0;
    }
}

void Char::updateCharWaterDown() {
    cy += cvy;
    if (GameCanvas::gameTick % 2 == 0 && cvy < kMaxFallSpeed) ++cvy;
    cf = Figure::kRise;
    if (TileMap::isGround(cx, cy)) {
        stop(A_STAND);
        cy = TileMap::tileYofPixel(cy);
        if (cy > cySend) report();
    }
    // Comes after the ground test, so that deep water wins over a stand set just above.
    if (cy >= TileMap::pxh || TileMap::tileTypeAt(cx, cy, TileMap::T_UNDERWATER)) drown();
}

void Char::drown() {
    cHP = 0;
    statusMe = A_DEADFLY;
    cp1 = 0;
    // From here on cp2 and cp3 are no counters but the place of death, to which updateCharDeadFly
    // returns the body.
    cp2 = cx;
    cp3 = cy;
}

void Char::updateCharDeadFly() {
    constexpr int kRiseTicks = 7, kFirstRise = 9;
    const int tick = cp1++;
    cx += (cp2 - cx) / 4;
    cy += tick < kRiseTicks ? tick - kFirstRise : (cp3 - cy) / 4;
    cf = Figure::kHurt;
    // A quarter of 3 or less is 0 in whole numbers, so waiting for an exact match in x could last
    // forever. The call below covers the remainder.
    if (Math::abs(cp2 - cx) > 3 || Math::abs(cp3 - cy) > 9) return;

    moveMainChar(cp2, cp3);
    statusMe = A_DEAD;
    callEff(ServerEffect::kLanding);
    if (me && GameCanvas::gameScr) GameCanvas::gameScr->resetButton();
}
