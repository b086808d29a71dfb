/*
 * Checks how map tiles turn into size, collision flags, exits and pixels. The tests share the
 * static TileMap state that the fixture prepares, so each overwrites just the tables it needs and
 * then loads or queries. Expected numbers follow from 24 pixel cells and, on the fixture's map, 40
 * cells to a row.
 */
#include "Terrain.h"
#include "world/effect/ServerEffect.h"
#include "world/map/Waypoint.h"

using TileMapTest = Terrain;

TEST_F(TileMapTest, SizeComesFromTheIdAndFlagsFromTheTileNumbers) {
    TileMap::mapID = 2;
    TileMap::tileType = {{TileMap::T_LEFT, TileMap::T_BRIDGE}};
    TileMap::tileIndex = {{{10, 200}, {11}}};
    // The leading 1, 1 would make a map of one cell, yet the size below is 45 by 25 cells, as the
    // id asks. Tile 200 does not fit a signed byte, so it also shows that tile numbers are read
    // unsigned.
    TileMap::loadMapData(bytes({1, 1, 0, 10, 11, 13, 14, 17, 18, 20, 21, 200}), {});
    TileMap::loadMap(2);
    EXPECT_EQ(Spot(TileMap::pxw, TileMap::pxh), Spot(45 * 24, 25 * 24));
    EXPECT_THAT(TileMap::types, testing::ElementsAre(128, 128, 2, 2, 128, 128, 2, 2, 128, 128));

    // The same tiles now also take flags from the tables: tile 10 goes from 128 to 132 and tile 11
    // from 2 to 1026.
    TileMap::loadMap(1);
    EXPECT_THAT(TileMap::types, testing::ElementsAre(128, 132, 1026, 2, 128, 128, 2, 2, 128, 132));
}

TEST_F(TileMapTest, ColumnsWrapIntoTheNeighbouringRowAndOnlyTheEndsAreOutside) {
    for (int i = 0; i < kTileCount; ++i) TileMap::types[i] = i;
    EXPECT_EQ(TileMap::tileTypeAtPixel(-1, -23), 0);
    // Row 2, column -1 is cell 2 * 40 - 1 = 79. Above, -1 and -23 are less than a cell from zero
    // and still give cell 0.
    EXPECT_EQ(TileMap::tileTypeAtPixel(-24, 48), 79);
    EXPECT_EQ(TileMap::tileTypeAtPixel(960, 0), 40);
    EXPECT_EQ(TileMap::tileTypeAtPixel(0, -24), 1000);
    EXPECT_EQ(TileMap::tileTypeAtPixel(0, 552), 1000);
    EXPECT_FALSE(TileMap::tileTypeAt(0, 552, TileMap::T_RIGHT));
    EXPECT_TRUE(TileMap::tileTypeAt(6 * 24, 0, 6));
    EXPECT_FALSE(TileMap::tileTypeAt(4 * 24, 0, 6)) << "every bit is needed";
}

TEST_F(TileMapTest, ExitsComeFromThePortFileAndTheirPortalsDoNotPileUp) {
    setEffect(ServerEffect::kPortal, 2);
    // Byte 83 is column 3 of row 2. The file stores the target map plus one, so 5 leads to map 4.
    Bytes ports(2 * 40 + 4);
    ports[2 * 40 + 3] = 5;
    TileMap::loadMapData({}, ports);
    TileMap::loadMapData({}, ports);
    ASSERT_EQ(TileMap::vGo.size(), 1);
    EXPECT_EQ(Effect2::vEffect2.size(), 1);

    const Ref<Waypoint> exit = TileMap::vGo.firstElement();
    EXPECT_EQ(exit->name, "Go to MAP 4");
    // The exit is centred on its cell's left edge, 3 * 24 = 72, and reaches 20 pixels to either
    // side and 40 down from 48, ends included.
    EXPECT_TRUE(exit->contains(52, 48) && exit->contains(92, 88));
    EXPECT_FALSE(exit->contains(51, 48) || exit->contains(93, 48) || exit->contains(72, 47) || exit->contains(72, 89));

    ports.resize(kTileCount + 1);
    TileMap::loadMapData({}, ports);
    EXPECT_TRUE(TileMap::vGo.empty()) << "longer than the map";
}

TEST_F(TileMapTest, AMapThatCannotBeReadLeavesNothingOfThePreviousOne) {
    for (const std::int16_t id : {29, 30, -1}) {
        TileMap::mapID = 0;
        TileMap::loadMapfile(0);
        ASSERT_FALSE(TileMap::vGo.empty());

        TileMap::mapID = id;
        TileMap::loadMapfile(id);
        TileMap::loadMap(1);
        EXPECT_TRUE(TileMap::vGo.empty() && TileMap::maps.empty() && TileMap::types.empty()) << id;
        EXPECT_TRUE(logContains("/map/" + std::to_string(id)));
        step();
        const Spot rest = spotOf(me);
        step();
        EXPECT_EQ(spotOf(me), rest) << "not thrown from edge to edge";
    }
}

TEST_F(TileMapTest, PaintsNeitherEmptyCellsNorTheLastRowAndStopsAtATileBeyondTheSheet) {
    constexpr int kTile = 0x00AA00;
    TileMap::imgMaptile = picture(kTile, 24, 48);
    GameScr::cmy = TileMap::pxh - GameCanvas::h;
    const auto firstTile = [this] {
        mGraphics& g = blank();
        g.translate(0, -GameScr::cmy);
        TileMap::paintMap(g);
        return findColour(kTile);
    };

    TileMap::maps[22 * 40] = 1;
    EXPECT_EQ(firstTile(), std::nullopt);
    TileMap::maps[21 * 40 + 16] = 2;
    EXPECT_EQ(firstTile(), Spot(384, 192));
    // Two tiles fit the 48 pixel sheet, so 3 is beyond it. Cell 15 is painted before cell 16,
    // whose valid tile therefore no longer appears.
    TileMap::maps[21 * 40 + 15] = 3;
    EXPECT_EQ(firstTile(), std::nullopt);
}
