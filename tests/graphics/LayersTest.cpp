/*
 * Checks sprites and tile grids cut from the 20 by 10 unit picture: stepping through frames,
 * turning about a reference pixel, and collisions with pictures and cells. Changing the picture or
 * the tile size can reset what was built on it, such as a frame sequence or filled cells. The
 * grid's row and column counts and its cell size are class-wide, so they are shared between
 * layers.
 */
#include "graphics/DrawingFixture.h"
#include "graphics/dormant/Sprite.h"
#include "graphics/dormant/TiledLayer.h"

namespace {

class Layers : public DrawingFixture {
protected:
    Layers() { sprite.setImage(picture, 10, 5); }

    Sprite sprite;
};

TEST_F(Layers, ASpriteStepsThroughItsSequence) {
    // Seven does not divide the width of 20. The four frames of 10 by 5 are numbered 0 to 3, so a
    // sequence naming 4 is refused as well.
    EXPECT_ANY_THROW(sprite.setImage(picture, 7, 5));
    EXPECT_ANY_THROW(sprite.setFrameSequence(Array<int>{4}));
    sprite.setFrameSequence(Array<int>{3, 0, 1});
    sprite.prevFrame();
    // Stepping back from the start wraps to the last place. The result is the place in the
    // sequence, 2, not the frame shown there, 1.
    EXPECT_EQ(sprite.getFrame(), 2);

    sprite.setImage(picture, 5, 5);
    EXPECT_EQ(sprite.getFrameSequenceLength(), 3) << "more frames keep the sequence";
    // Two frames are fewer than four, so the sequence falls back to all frames in order and
    // restarts at 0.
    sprite.setImage(picture, 10, 10);
    EXPECT_EQ(sprite.frameSequence, (Array<int>{0, 1}));
    EXPECT_EQ(sprite.getFrame(), 0);
}

TEST_F(Layers, ATransformTurnsAboutTheReferencePixel) {
    sprite.defineReferencePixel(2, 1);
    sprite.setRefPixelPosition(100, 100);
    sprite.setTransform(Sprite::TRANS_ROT90);
    // A clockwise turn takes pixel (2, 1) of the 10 by 5 frame to (3, 2). Keeping it at (100, 100)
    // puts the top left at (97, 98).
    EXPECT_EQ((Rect{sprite.x, sprite.y, sprite.width, sprite.height}), (Rect{97, 98, 5, 10}));

    // The rectangle is longer than the frame and turns with it, reaching down from y = 98 to 128.
    // It meets the picture at y = 110, but the sprite's own pixels end at 108, so the pixel test
    // finds nothing.
    sprite.defineCollisionRectangle(0, 0, 30, 5);
    EXPECT_TRUE(sprite.collidesWith(*picture, 97, 110, false));
    EXPECT_FALSE(sprite.collidesWith(*picture, 97, 110, true));

    EXPECT_ANY_THROW(sprite.setTransform(8));
    EXPECT_EQ((Rect{sprite.x, sprite.y, sprite.width, sprite.height}), (Rect{100, 100, 5, 10})) << "moved, not turned";
    EXPECT_EQ(sprite.getRefPixelX(), 103);
}

TEST_F(Layers, ASpriteHitsOnlyFilledCells) {
    TiledLayer tiles;
    TiledLayer::rows = TiledLayer::columns = 3;
    tiles.setStaticTileSet(picture, 5, 5);
    EXPECT_ANY_THROW(tiles.setCell(0, 0, 1)) << "no cells yet";
    tiles.cellMatrix = {3, Array<int>(3)};

    const int animated = tiles.createAnimatedTile(8);
    // Fills column 2, which starts at x = 10. The 10 wide sprite at x = 0 ends just before it, and
    // one step to the right makes them overlap.
    tiles.fillCells(2, 0, 1, 3, animated);
    // One beyond the eight static tiles, and one beyond the single animated tile, whose numbers
    // are negative.
    for (const int tile : {9, -2}) EXPECT_ANY_THROW(tiles.setCell(0, 0, tile)) << tile;
    EXPECT_ANY_THROW(tiles.fillCells(2, 0, 2, 1, 1));
    EXPECT_FALSE(sprite.collidesWith(tiles, false));
    sprite.x = 1;
    EXPECT_TRUE(sprite.collidesWith(tiles, false));

    tiles.setStaticTileSet(picture, 10, 5);
    EXPECT_EQ(tiles.getCell(2, 0), 0) << "fewer tiles empty the cells";
}

TEST_F(Layers, AStaticSetHasAsManyTilesAsItIsTold) {
    TiledLayer tiles;
    // The arguments after the picture are the count, then the tile's width and height.
    tiles.createStaticSet(picture, 6, 6, 4, false);
    EXPECT_EQ(tiles.numberOfTiles, 6);
    EXPECT_EQ(TiledLayer::getCellWidth(), 6);
    EXPECT_EQ(tiles.tileSet, (Array<Rect>{{0, 0, 6, 4}, {6, 0, 6, 4}, {12, 0, 6, 4}, {18, 0, 6, 4}, {0, 4, 6, 4}}))
        << "row by row over the 20 wide picture, the last of a row cut off";
}

}  // namespace
