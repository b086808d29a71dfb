#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <utility>

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "support/GameFixture.h"
#include "support/SentMessages.h"
#include "world/character/Char.h"
#include "world/map/TileMap.h"
#include "world/monster/Mob.h"

// The world without the game screen: a 40 by 23 map with one floor, the camera fixed at the origin, and pictures
// that are plain squares, so that a test can say where each was drawn.
class Terrain : public GameFixture {
protected:
    using Spot = std::pair<int, int>;

    static constexpr int kFloor = 192, kStartX = 200;
    static constexpr int kTileCount = 40 * 23;
    static constexpr int kSquare = 4;

    void SetUp() override;

    // Replaces the flags of the cells from one pixel to another.
    static void lay(int flags, Spot from, Spot to);
    // Ticks of everything on the map, without painting.
    static void step(int ticks = 1);
    // The ticks it took, or -1 for never.
    static int stepUntil(const std::function<bool()>& condition, int limit = 300);

    static Ref<Char> addPlayer(int x, int y = kFloor, int id = 2);
    static Ref<Mob> addMonster(int x, int y = kFloor, int kind = 1);
    static Spot spotOf(const Ref<Char>& character) { return {character->cx, character->cy}; }
    // Its frames show the squares from `firstImage` on.
    static void setEffect(int id, int frames, int firstImage = 0, int dx = 0, int dy = 0);

    // A black surface to draw on.
    mGraphics& blank();
    static Ref<mBitmap> picture(int rgb, int w, int h);
    // The top left corner of a colour, or of the square with that id.
    static std::optional<Spot> findColour(int rgb);
    static std::optional<Spot> findImage(int id);

    Ref<Char> me;

private:
    mGraphics graphics_;
};
