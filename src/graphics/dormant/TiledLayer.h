#pragma once

#include "core/Array.h"
#include "graphics/dormant/Layer.h"
#include "graphics/mBitmap.h"
#include "platform/Rect.h"

// A grid of tiles: 0 is empty, 1 and up are the picture's, -1 and down are animated. Every bad index throws.
class TiledLayer : public Layer {
public:
    // Shared by all tiled layers.
    static inline int cellWidth = 0, cellHeight = 0, rows = 0, columns = 0;

    static int getCellWidth() { return cellWidth; }
    static int getCellHeight() { return cellHeight; }
    static int getColumns() { return columns; }
    static int getRows() { return rows; }

    // The cells stay when the new set has at least as many tiles.
    void setStaticTileSet(const Ref<mBitmap>& image, int tileWidth, int tileHeight);

    // `noOfFrames` counts the empty tile. The tiles are laid out row by row over the picture, whatever its size.
    void createStaticSet(const Ref<mBitmap>& image, int noOfFrames, int tileWidth, int tileHeight,
                         bool maintainIndices);
    int createAnimatedTile(int staticTileIndex);
    void setAnimatedTile(int animatedTileIndex, int staticTileIndex);
    int getAnimatedTile(int animatedTileIndex) const { return anim_to_static[-animatedTileIndex - 1]; }

    void setCell(int col, int row, int tileIndex);
    int getCell(int col, int row) const;
    void fillCells(int col, int row, int numCols, int numRows, int tileIndex);

    // By row. A new layer has none: its owner gives it `rows` by `columns` cells.
    Array<Array<int>> cellMatrix;
    Ref<mBitmap> sourceImage;
    // Counts the empty tile.
    int numberOfTiles = 0;
    // Tile n is entry n - 1.
    Array<Rect> tileSet;

private:
    void checkStatic(int tileIndex) const;
    void checkTile(int tileIndex) const;

    Array<int> anim_to_static;
};
