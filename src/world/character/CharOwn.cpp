// What only the player's own character does: reports, exits and walking to a tapped point.

#include "account/RoomConnectionHandler.h"
#include "app/GameCanvas.h"
#include "core/Math.h"
#include "core/Music.h"
#include "core/mSystem.h"
#include "net/Service.h"
#include "world/character/Char.h"
#include "world/map/TileMap.h"
#include "world/map/Waypoint.h"

namespace {

constexpr int kLeftMargin = 40, kRightMargin = 10;
constexpr int kReportDistanceX = 40, kReportDistanceY = 90;
constexpr int kExitReportTicks = 20;
constexpr int kNearEnough = 10;

}  // namespace

// The order matters: the position is first brought inside the map, then exits are tested with it,
// and the focus is searched last.
void Char::updateOwn() {
    // Looking only on every eleventh tick lets the sound outlast a short break in the run.
    if (isStartSoundRun && statusMe != A_RUN && GameCanvas::gameTick % 11 == 0) {
        isStartSoundRun = false;
        Music::stopSound(Music::RUN);
    }
    keepInsideMap();
    watchExits();
    walkToTarget();
    searchFocus();
}

void Char::keepInsideMap() {
    // On an empty map the limits cross, and the right one wins.
    const int inside = Math::min(Math::max(cx, kLeftMargin), TileMap::pxw - kRightMargin);
    if (cx == inside) return;
    cx = inside;
    cvx = 0;
}

void Char::watchExits() {
    if (const int target = isInWaypoint(); target != -1) {
        if (--timeRequesChangeMap <= 0) {
            timeRequesChangeMap = kExitReportTicks;
            report();
        }
        if (mayAskForMapChange()) RoomConnectionHandler::SendChangeMap(target);
    } else if (statusMe != A_FALL && cy <= cySend) {
        if (Math::abs(cx - cxSend) >= kReportDistanceX || cySend - cy >= kReportDistanceY) report();
    }
}

void Char::walkToTarget() {
    if (!currentMovePoint || (statusMe != A_STAND && statusMe != A_RUN)) return;
    statusMe = A_RUN;
    const int way = currentMovePoint->xEnd - cx;
    cdir = way < 0 ? -1 : 1;
    if (Math::abs(way) <= kNearEnough) {
        currentMovePoint = nullptr;
    } else {
        // Renewed on each tick, which outweighs the slowing down in finishOwnRunStep. Once the
        // point is dropped, within 10 pixels, the speed runs out and the character stands. Height
        // plays no part.
        cvx = cdir * getSpeed();
        cvy = 0;
    }
}

int Char::isInWaypoint() const {
    const Ref<Waypoint> exit = TileMap::vGo.find([this](const Ref<Waypoint>& way) { return way->contains(cx, cy); });
    return exit ? exit->idMapTo : -1;
}

int Char::exitUnderOwnFeet() const {
    // The value -1 stands for no exit, and also covers other players and a map change already
    // under way.
    return me && !ischangingMap ? isInWaypoint() : -1;
}

// A yes starts the pause before the next one.
bool Char::mayAskForMapChange() {
    const std::int64_t now = mSystem::currentTimeMillis();
    if (now - timeLastchangeMap <= timedelay) return false;
    timeLastchangeMap = now;
    return true;
}

void Char::takeExit(bool askGameServer) {
    const int target = exitUnderOwnFeet();
    if (target == -1) return;
    // Comes before the pause is checked, so the position is offered even when the request must
    // wait.
    report();
    if (!mayAskForMapChange()) return;
    if (askGameServer) Service::gI()->requestChangeMap();
    RoomConnectionHandler::SendChangeMap(target);
}

// Only an offer: a position that has hardly changed is not sent.
void Char::report() const {
    if (me) Service::gI()->charMove();
}
