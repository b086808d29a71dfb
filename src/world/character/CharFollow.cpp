// How another player's character follows the positions that the servers report.

#include "app/GameCanvas.h"
#include "core/Math.h"
#include "world/character/Char.h"
#include "world/character/Figure.h"
#include "world/map/TileMap.h"

namespace {

// An offset of exactly 200 is still walked; a gap of 3 pixels counts as arrived, one of 4 does
// not.
constexpr int kFarthestWalk = 200, kArrivalRange = 4;
// A character that is this many reports behind would never catch up by walking.
constexpr int kMaxBacklog = 256;
// A jump or fall covers dx / 9 a tick: 90 pixels make 10, and fewer than 9 make no sideways speed,
// which approachMovePoint then makes up.
constexpr int kJumpSpeed = -10, kFlightTicks = 9;
// From this speed on, a drop to the point also halves what is left of it.
constexpr int kHurrySpeed = 17;

int sign(int value) {
    return (value > 0) - (value < 0);
}

// Height outranks the sideways offset: dx 50 with dy -1 is a jump. Swimming is judged by the end
// of the point queued last, not by the new one.
int actionFor(int dx, int dy, const Ref<MovePoint>& lastQueued) {
    if (dy != 0) return dy > 0 ? MovePoint::kFall : MovePoint::kJump;
    if (dx == 0) return MovePoint::kStay;
    return lastQueued && TileMap::isSwimmable(lastQueued->xEnd, lastQueued->yEnd) ? MovePoint::kSwim : MovePoint::kRun;
}

}  // namespace

void Char::moveTo(int toX, int toY) {
    const int dx = toX - cx, dy = toY - cy;
    if (Math::abs(dx) > kFarthestWalk || Math::abs(dy) > kFarthestWalk || vMovePoints.size() >= kMaxBacklog) {
        moveMainChar(toX, toY);
        // The queue and the current point must go too, else updateOther would lead the character
        // back through older places.
        vMovePoints.removeAllElements();
        currentMovePoint = nullptr;
        statusMe = A_NOTHING;
        return;
    }
    const int action = actionFor(dx, dy, vMovePoints.elementAt(vMovePoints.size() - 1));
    vMovePoints.addElement(makeRef<MovePoint>(toX, toY, action, sign(dx)));
}

// Acts only between motions; the run, jump and fall ticks hand over by setting A_NOTHING. Arriving
// clears currentMovePoint, so the next point can start in the same tick.
void Char::updateOther() {
    if (statusMe != A_NOTHING && statusMe != A_STAND) return;
    if (currentMovePoint) approachMovePoint();
    if (!currentMovePoint && !vMovePoints.empty()) takeNextMovePoint();
    if (statusMe == A_NOTHING) breathe();
}

// Makes up whatever the run, jump or fall has missed the point by.
void Char::approachMovePoint() {
    const int x = currentMovePoint->xEnd, y = currentMovePoint->yEnd;
    if (Math::abs(x - cx) < kArrivalRange && Math::abs(y - cy) < kArrivalRange) {
        moveMainChar(x, y);
        currentMovePoint = nullptr;
        statusMe = TileMap::isGround(cx, cy) ? A_STAND : A_FALL;
        if (statusMe == A_FALL) cvy = 0;
        return;
    }

    // Halving rounds down and would never reach a larger x: from 100 towards 110 it gives 105,
    // 107, 108, 109 and then stays at 109. The arrival range closes that gap.
    cx = (cx + x) / 2;
    if (cy == y) {
        cf = Figure::kRun + GameCanvas::gameTick % 5;
    } else if (cy < y) {
        cf = Figure::kDescend;
        cvy = Math::max(cvy, 0);
        cy += cvy;
        if (++cvy >= kHurrySpeed) cy = (cy + y) / 2;
    } else {
        cf = Figure::kRise;
        cy = (cy + y) / 2;
    }
}

void Char::takeNextMovePoint() {
    currentMovePoint = vMovePoints.firstElement();
    vMovePoints.removeElementAt(0);
    const MovePoint& point = *currentMovePoint;
    const int dx = point.xEnd - cx;
    const auto setOut = [&](int status, int speed, int rise) {
        statusMe = status;
        if (dx != 0) cdir = sign(dx);
        cvx = cdir * speed;
        cvy = rise;
    };
    switch (point.status) {
        case MovePoint::kRun: setOut(A_RUN, getSpeed(), 0); break;
        case MovePoint::kJump: setOut(A_JUMP, Math::abs(dx) / kFlightTicks, kJumpSpeed); break;
        case MovePoint::kFall: setOut(A_FALL, Math::abs(dx) / kFlightTicks, 0); break;
        default: moveMainChar(point.xEnd, point.yEnd); break;
    }
}

void Char::breathe() {
    // A somersault is turned to its end first.
    if (cf >= Figure::kSomersault && cf < Figure::kDescend) {
        if (++cf == Figure::kDescend) cf = Figure::kSomersault;
        if (++cp1 >= 6) cf = Figure::kStand;
    }
    if (cf == Figure::kStand || cf == Figure::kBreath) {
        // An 11-tick cycle: cp1 1 to 6 shows the breath, 7 to 11 the stand.
        cf = ++cp1 <= 6 ? Figure::kBreath : Figure::kStand;
        if (cp1 >= 11) cp1 = 0;
    }
}

// A zero in either coordinate counts as no report yet. Without health the status is left alone, so
// a dead character stays dead.
void Char::settleAtLastReport() {
    if (currentMovePoint || !vMovePoints.empty() || cxMoveLast == 0 || cyMoveLast == 0) return;
    moveMainChar(cxMoveLast, cyMoveLast);
    if (cHP > 0) statusMe = A_NOTHING;
}

// Never passes the point, and never leaves it.
void Char::steerToMovePoint() {
    if (me || !currentMovePoint) return;
    const int way = currentMovePoint->xEnd - cx;
    // Limits the next step to what is left: with 3 pixels to go, a speed of 10 or of -2 becomes 3,
    // while 2 stays.
    if (cvx < Math::min(way, 0) || cvx > Math::max(way, 0)) cvx = way;
}
