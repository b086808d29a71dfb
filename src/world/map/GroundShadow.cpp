/*
 * Draws a shadow centred on a ground point, cut so that it does not hang over a ledge. paint lets
 * clipAtLedge narrow the clip by the tiles around the point, draws the picture, and then sets the
 * clip to the camera's view for whatever is painted next.
 */
#include "world/map/GroundShadow.h"

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "graphics/StaticObj.h"
#include "graphics/loadImageInterface.h"
#include "world/map/TileMap.h"

namespace {

void clipAtLedge(mGraphics& g, const GroundShadow& shadow) {
    constexpr int kCell = TileMap::size, kHalf = kCell / 2, kAmple = 100;
    const int x = shadow.x, y = shadow.groundY + 1;
    const auto clip = [&](int left, int width) {
        g.setClip(TileMap::tileXofPixel(left), TileMap::tileYofPixel(shadow.groundY - 30), width, kAmple);
    };

    // The first matching case wins; when none matches, the caller's clip stays in force.
    if (TileMap::tileTypeAt(x + kHalf, y, TileMap::T_LEFT)) {
        clip(shadow.probeX, kCell);
    } else if (TileMap::tileTypeAtPixel(x - kHalf, y) == TileMap::T_EMPTY) {
        clip(x, kAmple);
    } else if (TileMap::tileTypeAtPixel(x + kHalf, y) == TileMap::T_EMPTY ||
               TileMap::tileTypeAt(shadow.probeX - kHalf, y, TileMap::T_RIGHT)) {
        clip(x, kCell);
    }
}

}  // namespace

void GroundShadow::paint(mGraphics& g, int yOffset) const {
    clipAtLedge(g, *this);
    g.drawImage(loadImageInterface::bongChar, x, groundY + yOffset, StaticObj::VCENTER_HCENTER);
    g.setClip(GameScr::cmx, GameScr::cmy - GameCanvas::transY, GameScr::gW, GameScr::gH + 2 * GameCanvas::transY);
}
