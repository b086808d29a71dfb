/*
 * Loads the current map into TileMap's static fields, answers questions about its cells and paints
 * its tiles. loadMapfile fetches the bytes for mapID and passes them to loadMapData, which clears
 * the old map, takes the size from the tables and reads the cells and the exits. loadMap adds the
 * tile set's flags to the cells already read, so it has to run after them.
 */
#include "world/map/TileMap.h"

#include <algorithm>

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "platform/Log.h"
#include "world/data/DataFiles.h"
#include "world/effect/Effect2.h"
#include "world/map/Waypoint.h"
#include "world/scenery/BgItem.h"

namespace {

constexpr int kMapHeaderBytes = 2;
constexpr int kLayerBehindTiles = 1;

bool isStandingTile(int tile) {
    return (tile >= 11 && tile <= 13) || (tile >= 18 && tile <= 20);
}

bool hasSize(int mapId) {
    return TileMap::size_w.has(mapId) && TileMap::size_h.has(mapId);
}

// The portals are effects, so the effects go with the exits.
void clearMap() {
    TileMap::tmw = TileMap::tmh = 0;
    TileMap::maps.clear();
    TileMap::types.clear();
    TileMap::vItemBg.removeAllElements();
    TileMap::vGo.removeAllElements();
    Effect2::vEffect2.removeAllElements();
}

void readCells(const Bytes& file) {
    for (int i = kMapHeaderBytes; i < file.size(); ++i) {
        const int tile = static_cast<std::uint8_t>(file[i]);
        TileMap::maps.push_back(tile);
        // These are only the starting flags; loadMap adds those of the tile set later.
        TileMap::types.push_back(isStandingTile(tile) ? TileMap::T_TOP : TileMap::T_TOPFALL);
    }
}

// A byte for each cell: the target map plus 1, or 0. A file longer than the map is made for another.
void readExits(const Bytes& file) {
    // A shorter file is accepted, and the cells past its end get no exit.
    if (file.size() > TileMap::tmw * TileMap::tmh) return;
    for (int cell = 0; cell < file.size(); ++cell) {
        const int code = static_cast<std::uint8_t>(file[cell]);
        if (code == 0) continue;
        // On a map 40 cells wide, a byte of 6 at cell 85 is column 5 of row 2, which makes an exit
        // to map 5 at pixel (120, 48).
        const int x = cell % TileMap::tmw * TileMap::size;
        const int y = cell / TileMap::tmw * TileMap::size;
        TileMap::vGo.addElement(makeRef<Waypoint>(code - 1, x, y, x, y));
    }
}

void addFlags(const Array<int>& tiles, int flags) {
    for (int cell = 0; cell < TileMap::maps.size(); ++cell) {
        // OR keeps the flags from readCells and lets a tile listed in several groups gather the
        // flags of them all.
        if (std::find(tiles.begin(), tiles.end(), TileMap::maps[cell]) != tiles.end()) TileMap::types[cell] |= flags;
    }
}

void paintVisibleTiles(mGraphics& g) {
    constexpr int size = TileMap::size;
    const int sheetHeight = TileMap::imgMaptile->getHeight();
    for (int column = GameScr::gssx; column < GameScr::gssxe; ++column) {
        for (int row = GameScr::gssy; row < GameScr::gssye; ++row) {
            const int tile = TileMap::maps.valueOr(row * TileMap::tmw + column);
            // Tile n occupies the sheet from (n - 1) * 24 to n * 24, so a number whose end lies
            // past the sheet has no picture, and the painting ends there.
            if (tile * size > sheetHeight) return;
            if (tile == 0) continue;
            g.drawRegion(TileMap::imgMaptile, 0, (tile - 1) * size, size, size, mGraphics::TRANS_NONE, column * size,
                         row * size, mGraphics::TOP | mGraphics::LEFT);
        }
    }
}

// The first few entries as given, the rest all alike.
Array<int> sizeTable(int count, std::initializer_list<int> first, int usual) {
    Array<int> table(count, usual);
    // `first` must not hold more than `count` entries, or the copy would run past the table.
    std::copy(first.begin(), first.end(), table.begin());
    return table;
}

}  // namespace

// hasSize asks both tables, so the usable ids end at 29, where the shorter one does.
const Array<int> TileMap::size_w = sizeTable(30, {40, 40, 45, 50}, 40);
const Array<int> TileMap::size_h = sizeTable(33, {23, 25, 25, 25}, 23);

// The parameter is ignored: mapID has to be set before the call.
void TileMap::loadMapfile(int /*MapID*/) {
    const std::string path = "/map/" + std::to_string(mapID);
    if (!hasSize(mapID)) {
        Log::error("No size is known for " + path);
        clearMap();
    } else if (const auto cells = DataFiles::load(path)) {
        // A missing exit file is no failure; the map just has no exits.
        loadMapData(*cells, DataFiles::find(path + "_port").value_or(Bytes()));
    } else {
        clearMap();
    }
}

void TileMap::loadMapData(const Bytes& mapFile, const Bytes& portFile) {
    clearMap();
    if (!hasSize(mapID)) return;
    // Set before readExits, which needs the width to turn a cell number into a column and a row.
    tmw = size_w[mapID];
    tmh = size_h[mapID];
    readCells(mapFile);
    readExits(portFile);
}

void TileMap::loadMap(int tileId) {
    pxw = tmw * size;
    pxh = tmh * size;
    // Tile sets count from 1, the tables from 0. A set missing from either table leaves the cells
    // with the flags they have.
    const Array<int>* flags = tileType.find(tileId - 1);
    const Array<Array<int>>* groups = tileIndex.find(tileId - 1);
    if (!flags || !groups) return;
    for (int group = 0; group < groups->size(); ++group) addFlags(groups->at(group), flags->valueOr(group));
}

void TileMap::loadimgTile(int TileID) {
    if (imgMaptile) imgMaptile->cleanImg();
    imgMaptile = GameCanvas::loadImage("/tile" + std::to_string(TileID - 1) + ".png");
}

void TileMap::paintMap(mGraphics& g) {
    GameScr::paintBgItem(g, kLayerBehindTiles);
    // The width is rounded up to whole cells, with two to spare: 320 pixels take 14 columns, so
    // gssw is 16.
    GameScr::gssw = (GameCanvas::w + size - 1) / size + 2;
    GameScr::gssh = GameCanvas::h / size + 2;
    GameScr::updateTileWindow();
    if (imgMaptile) paintVisibleTiles(g);
}

bool TileMap::tileTypeAt(int px, int py, int t) {
    const int* flags = types.find(cellAt(px, py));
    // Every bit of `t` must be set, so a combination asks for all its flags at once, and T_EMPTY
    // matches any cell inside the map.
    return flags && (*flags & t) == t;
}

std::optional<int> TileMap::findGround(int px, int py) {
    // Steps by whole cells, so the result keeps the offset of `py` within its cell and is not the
    // cell's top edge: from 50, ground in row 4 gives 98, not 96.
    for (int depth = 0; depth <= kGroundSearch; depth += size) {
        if (isGround(px, py + depth)) return py + depth;
    }
    return std::nullopt;
}

Ref<BgItem> TileMap::getBIById(int id) {
    return vItemBg.find([id](const Ref<BgItem>& item) { return item->id == id; });
}
