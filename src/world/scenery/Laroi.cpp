/*
 * Keeps a fixed set of leaves drifting down and to the right over the map, sending those that
 * leave its bounds back to the top. load must come first: until then the array is empty, and
 * updating or painting does nothing.
 */
#include "world/scenery/Laroi.h"

#include "app/GameCanvas.h"
#include "core/Math.h"
#include "core/mRandom.h"
#include "graphics/loadImageInterface.h"
#include "world/map/TileMap.h"

namespace {

constexpr int kLeafCount = 50, kFrameCount = 4;
constexpr int kWidth = 20, kHeight = 14;
// The grid on which leaves start.
constexpr int kSpacing = 50;

mRandom rd;

}  // namespace

Array<Laroi> Laroi::la;

int Laroi::random(int imin, int imax) {
    return imin + rd.nextInt(Math::abs(imax - imin));
}

void Laroi::load() {
    const int columns = TileMap::pxw / kSpacing;
    la = Array<Laroi>(kLeafCount);
    for (Laroi& leaf : la) {
        leaf.X = columns * columns * random(-5, 45) - 20;
        // From 60 to 1460 pixels above the map, so the leaves drift in one after another.
        leaf.Y = -kSpacing * random(1, 30) - 10;
    }
}

void Laroi::update_Laroi() {
    for (Laroi& leaf : la) leaf.update();
}

void Laroi::update() {
    tickk = (tickk + 1) % 100;
    // The picture changes on every fourth tick. The counter wraps at 100, a multiple of 4, so the
    // rhythm holds across the wrap.
    if (tickk % 4 == 0) id_frame = (id_frame + 1) % kFrameCount;
    X += random(1, 3);
    Y += random(1, 3);

    const int bottom = TileMap::tileYofPixel(GameCanvas::h + TileMap::pxh) + 288;
    const int right = TileMap::tileXofPixel(GameCanvas::w + TileMap::pxw) + 264;
    if (Y > bottom || X > right || X < -600) {
        X = kSpacing * random(-5, TileMap::pxh / kSpacing - 5);
        Y = -kSpacing * random(0, 20);
    }
}

void Laroi::paint_Laroi(mGraphics& g) {
    for (const Laroi& leaf : la) {
        // Frames lie one below the other in the picture: frame 2 starts at 28.
        g.drawRegion(loadImageInterface::imgLa, 0, leaf.id_frame * kHeight, kWidth, kHeight, mGraphics::TRANS_NONE,
                     leaf.X, leaf.Y, mGraphics::BOTTOM | mGraphics::VCENTER);
    }
}
