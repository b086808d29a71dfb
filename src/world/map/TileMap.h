#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Array.h"
#include "core/Ref.h"
#include "core/mHashtable.h"
#include "core/mVector.h"

class BgItem;
class Waypoint;
class mBitmap;
class mGraphics;

// The current map: a grid of tiles with the flags that movement feels, its exits and its decorations.
class TileMap {
public:
    static constexpr int T_EMPTY = 0, T_CENTER = 1, T_TOP = 2, T_LEFT = 4, T_RIGHT = 8, T_TREE = 16, T_WATERFALL = 32,
                         T_WATERFLOW = 64, T_TOPFALL = 128, T_OUTSIDE = 256, T_DOWN1PIXEL = 512, T_BRIDGE = 1024,
                         T_UNDERWATER = 2048, T_SOLIDGROUND = 4096, T_BOTTOM = 8192, T_DIE = 16384, T_HEBI = 32768,
                         T_BANG = 65536, T_JUM8 = 131072, T_NT0 = 262144, T_NT1 = 524288;
    // The flags of every cell outside the map.
    static constexpr int kOutside = T_RIGHT | T_WATERFALL | T_WATERFLOW | T_TOPFALL | T_OUTSIDE | T_DOWN1PIXEL;
    static constexpr int size = 24;

    // A map's size in cells comes from its id, never from its file.
    static const Array<int> size_w, size_h;

    static inline std::int16_t mapID = 0;
    // Counted from 1. It is the background type too.
    static inline int tileID = 0;
    static inline std::int8_t zoneID = 0, bgID = 0;
    static inline std::string mapName;
    static inline mHashtable<int, std::string> listNameAllMap;

    static inline int tmw = 0, tmh = 0, pxw = 0, pxh = 0;
    // The tile number and the flags of each cell, row by row.
    static inline Array<int> maps, types;
    // By tile set and group: the group's flags, and the tile numbers that get them.
    static inline Array<Array<int>> tileType;
    static inline Array<Array<Array<int>>> tileIndex;
    static inline Ref<mBitmap> imgMaptile;

    static inline mVector<Ref<Waypoint>> vGo;
    // The templates of all decorations, and those placed on this map.
    static inline mVector<Ref<BgItem>> vItemBg, vCurrItem;

    // Loads the cells and exits of mapID, and ends all effects. A map that cannot be read is left empty.
    static void loadMapfile(int MapID);
    // The same from the bytes of the two files.
    static void loadMapData(const Bytes& mapFile, const Bytes& portFile);
    // Sets the size in pixels and adds the tile set's flags.
    static void loadMap(int tileId);
    static void loadimgTile(int TileID);
    static void paintMap(mGraphics& g);

    // A column beyond either edge reads on in the neighbouring row.
    static int tileTypeAt(int x, int y) { return types.valueOr(y * tmw + x, kOutside); }
    static int tileTypeAtPixel(int px, int py) { return tileTypeAt(px / size, py / size); }
    // False outside the map.
    static bool tileTypeAt(int px, int py, int t);
    static bool isGround(int px, int py) { return tileTypeAt(px, py, T_TOP); }
    // Whether the pixel lies deep enough in a water cell to swim.
    static bool isSwimmable(int px, int py) { return tileTypeAt(px, py, T_WATERFLOW) && py % size >= 9; }
    // The first of py, py + 24, ... that lies in ground, looking kGroundSearch pixels down.
    static constexpr int kGroundSearch = 30 * size;
    static std::optional<int> findGround(int px, int py);
    // Both throw outside the map.
    static void setTileTypeAtPixel(int px, int py, int t) { types.at(cellAt(px, py)) |= t; }
    static void killTileTypeAt(int px, int py, int t) { types.at(cellAt(px, py)) &= ~t; }
    static bool contains(int px, int py) { return types.has(cellAt(px, py)); }
    static int tileXofPixel(int px) { return px / size * size; }
    static int tileYofPixel(int py) { return tileXofPixel(py); }

    static Ref<BgItem> getBIById(int id);

private:
    static int cellAt(int px, int py) { return py / size * tmw + px / size; }
};
