/*
 * Fills a grid of cells with tile numbers and keeps the picture rectangles those numbers stand
 * for. A tile set has to come first, since no static tile passes the checks while numberOfTiles is
 * 0. An animated tile is a negative number that leads to a static one, so changing its entry
 * changes all cells that name it.
 */
#include "graphics/dormant/TiledLayer.h"

#include <algorithm>

#include "graphics/dormant/FrameGrid.h"

namespace {

void checkCell(int col, int row) {
    if (col < 0 || col >= TiledLayer::columns) throwBadIndex(col, TiledLayer::columns);
    if (row < 0 || row >= TiledLayer::rows) throwBadIndex(row, TiledLayer::rows);
}

}  // namespace

void TiledLayer::setStaticTileSet(const Ref<mBitmap>& image, int tileWidth, int tileHeight) {
    const int count = frameGrid(*image, tileWidth, tileHeight).size() + 1;
    setWidthImpl(columns * tileWidth);
    setHeightImpl(rows * tileHeight);
    // The last argument compares with the old numberOfTiles, which createStaticSet then replaces.
    createStaticSet(image, count, tileWidth, tileHeight, count >= numberOfTiles);
}

void TiledLayer::createStaticSet(const Ref<mBitmap>& image, int noOfFrames, int tileWidth, int tileHeight,
                                 bool maintainIndices) {
    // Rows as wide as the picture, the last tile of a row perhaps cut off; the count says how many rows.
    const int perRow = std::max(1, checkedDiv(image->getWidth() + tileWidth - 1, tileWidth));
    tileSet.clear();
    for (int i = 0; i < noOfFrames - 1; ++i) {
        // With a picture 50 wide and tiles of 16 by 16, perRow is 65 / 16 = 4, so i = 5 lies at x
        // 16, y 16.
        tileSet.push_back({i % perRow * tileWidth, i / perRow * tileHeight, tileWidth, tileHeight});
    }
    cellWidth = tileWidth;
    cellHeight = tileHeight;
    sourceImage = image;
    numberOfTiles = noOfFrames;
    if (maintainIndices) return;
    // Cells and animated tiles are dropped together, as either could name a tile beyond the
    // smaller set.
    for (Array<int>& row : cellMatrix) row.fill(0);
    anim_to_static.clear();
}

void TiledLayer::checkStatic(int tileIndex) const {
    if (tileIndex < 0 || tileIndex >= numberOfTiles) throwBadIndex(tileIndex, numberOfTiles);
}

void TiledLayer::checkTile(int tileIndex) const {
    if (tileIndex != 0) checkStatic(tileIndex < 0 ? getAnimatedTile(tileIndex) : tileIndex);
}

int TiledLayer::createAnimatedTile(int staticTileIndex) {
    checkStatic(staticTileIndex);
    anim_to_static.push_back(staticTileIndex);
    // The first animated tile is -1 and sits in entry 0; -3 sits in entry 2.
    return -anim_to_static.size();
}

void TiledLayer::setAnimatedTile(int animatedTileIndex, int staticTileIndex) {
    checkStatic(staticTileIndex);
    anim_to_static[-animatedTileIndex - 1] = staticTileIndex;
}

void TiledLayer::setCell(int col, int row, int tileIndex) {
    fillCells(col, row, 1, 1, tileIndex);
}

int TiledLayer::getCell(int col, int row) const {
    checkCell(col, row);
    return cellMatrix[row][col];
}

void TiledLayer::fillCells(int col, int row, int numCols, int numRows, int tileIndex) {
    if (numCols < 0 || numRows < 0) throw std::invalid_argument("a block of negative size");
    checkCell(col, row);
    // Subtracting from the limit avoids the overflow that col + numCols could have with a huge
    // count.
    if (numCols > columns - col) throwBadIndex(numCols, columns - col);
    if (numRows > rows - row) throwBadIndex(numRows, rows - row);
    // All checks come before the first write, so a refused block leaves the grid unchanged.
    checkTile(tileIndex);
    for (int r = row; r < row + numRows; ++r) {
        for (int c = col; c < col + numCols; ++c) cellMatrix[r][c] = tileIndex;
    }
}
