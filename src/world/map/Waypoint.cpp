/*
 * Marks an exit by starting a portal effect at it, tells whether a point is within its reach, and
 * draws the portal's animation from a strip of three frames.
 */
#include "world/map/Waypoint.h"

#include "app/GameCanvas.h"
#include "graphics/StaticObj.h"
#include "graphics/loadImageInterface.h"
#include "world/effect/ServerEffect.h"

namespace {

constexpr int kReachSideways = 20, kReachBelow = 40;
constexpr int kPortalWidth = 30, kPortalHeight = 48;

}  // namespace

Waypoint::Waypoint(int idmap, int minX, int minY, int maxX, int maxY)
    : minX(minX), minY(minY), maxX(maxX), maxY(maxY), idMapTo(idmap), name("Go to MAP " + std::to_string(idmap)) {
    ServerEffect::addServerEffect(ServerEffect::kPortal, minX + (maxX - minX) / 2, minY, true);
}

bool Waypoint::contains(int x, int y) const {
    // Sideways the reach is measured from minX, so an exit at (120, 48) takes x from 100 to 140
    // and y from 48 to 88.
    return x >= minX - kReachSideways && x <= minX + kReachSideways && y >= minY && y <= maxY + kReachBelow;
}

void Waypoint::paint(mGraphics& g) const {
    const int frame = GameCanvas::gameTick / 3 % 3;
    g.drawRegion(loadImageInterface::imgPortEfect, frame * kPortalWidth, 0, kPortalWidth, kPortalHeight,
                 mGraphics::TRANS_NONE, minX, minY, StaticObj::VCENTER_HCENTER);
}
