#include "Terrain.h"
#include "graphics/Image.h"
#include "graphics/SmallImage.h"
#include "world/scenery/BgItem.h"
#include "world/scenery/Laroi.h"

class SceneryTest : public Terrain {
protected:
    static constexpr int kLayerColour = 0x004000;

    // Layers 128 wide and 20, 30, 40 and 50 high, nearest first.
    static void provideLayers(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            const int layer = name[0] - '0';
            Image::listImgLoad.put("/bg/bg" + name + ".png", picture(kLayerColour + layer, 128, 20 + 10 * layer));
        }
    }
};

TEST_F(SceneryTest, LayersAreStackedByTheirType) {
    provideLayers({"02", "12", "22", "32", "08", "18", "28", "37", "07", "17", "011", "39"});
    const struct {
        int type;
        std::vector<int> tops;
    } cases[] = {
        {2, {220, 206, 176, 166}}, {3, {220, 220, 200, 220}}, {9, {220, 206, 176, 166}},
        {8, {70, 70, 176, 190}},   {12, {220, 220, 176, 0}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(GameCanvas::loadBG(c.type)) << c.type;
        const std::vector<int> tops = {GameCanvas::bgLayer0y, GameCanvas::bgLayer1y, GameCanvas::gshouseY,
                                       GameCanvas::gsmountainY};
        EXPECT_EQ(tops, c.tops) << c.type;
    }
}

TEST_F(SceneryTest, AHighHorizonIsPushedDownToTwoThirds) {
    provideLayers({"03", "23", "33"});
    Image::listImgLoad.put("/bg/bg13.png", picture(0, 128, 100));
    ASSERT_TRUE(GameCanvas::loadBG(4));
    EXPECT_EQ(Spot(GameCanvas::bgLayer0y, GameCanvas::bgLayer1y), Spot(220, 160));
    EXPECT_EQ(GameCanvas::gsmountainY, 110);
}

TEST_F(SceneryTest, FartherLayersScrollSlower) {
    provideLayers({"08", "18", "28", "37"});
    ASSERT_TRUE(GameCanvas::loadBG(9));
    // Narrower than its period, so that the gap shows where the second copy starts.
    GameCanvas::imgBG[3] = picture(kLayerColour + 3, 2, 2);
    GameCanvas::imgBG[0] = picture(kLayerColour, 2, 2);
    GameScr::cmx = 100;
    GameCanvas::PaintBGGameScr(blank());
    EXPECT_EQ(findColour(kLayerColour + 3), Spot(128 - 6, 166));
    EXPECT_EQ(findColour(kLayerColour), Spot(128 - 50, 220));
}

TEST_F(SceneryTest, CloudsStayOffMap20AndAnUnknownTypeDrawsNothing) {
    ASSERT_TRUE(GameCanvas::loadBG(7));
    EXPECT_TRUE(GameCanvas::imgCloud && !GameCanvas::imgSun);
    TileMap::mapID = 20;
    GameCanvas::loadBG(7);
    EXPECT_FALSE(GameCanvas::imgCloud);

    EXPECT_FALSE(GameCanvas::loadBG(-1));
    EXPECT_FALSE(GameCanvas::loadBG(13));
    GameCanvas::PaintBGGameScr(blank());
    EXPECT_EQ(pixel(400, 470), 0);
}

TEST_F(SceneryTest, DecorationsAreCulledByTheirAnchorAndLookedForOnce) {
    constexpr int kColour = 0x00AA00;
    BgItem item;
    item.idImage = 399;
    item.x = 500;
    item.dx = 100;
    const auto drawnAt = [&](int cameraX) {
        GameScr::cmx = cameraX;
        mGraphics& g = blank();
        g.translate(-cameraX, 0);
        item.paint(g);
        return findColour(kColour);
    };

    drawnAt(540);
    Image::listImgLoad.put("/mapobject/399.png", picture(kColour, 40, 10));
    EXPECT_EQ(drawnAt(540), std::nullopt) << "already looked for";
    BgItem::cleanImg();
    EXPECT_EQ(drawnAt(540), Spot(60, 0));
    EXPECT_EQ(drawnAt(541), std::nullopt);
    for (const std::int16_t id : {-1, 400}) {
        item.idImage = id;
        EXPECT_EQ(drawnAt(540), std::nullopt);
    }
}

TEST_F(SceneryTest, AnAtlasResetEmptiesTheDecorationsUntilTheNextMapSeeksThem) {
    constexpr int kColour = 0x00AA00;
    BgItem item;
    item.idImage = 5;
    Image::listImgLoad.put("/mapobject/5.png", picture(kColour, 40, 10));
    item.paint(blank());
    ASSERT_TRUE(BgItem::imgobj[5]);

    SmallImage::loadBigImage();
    EXPECT_EQ(std::count(BgItem::imgobj.begin(), BgItem::imgobj.end(), nullptr), 400);
    BgItem::imgPathLoad.clear();
    item.paint(blank());
    EXPECT_EQ(findColour(kColour), Spot(0, 0));
    EXPECT_TRUE(BgItem::imgobj[5]);
}

TEST_F(SceneryTest, LeavesDriftAndStartOverAboveTheMap) {
    Laroi::load();
    ASSERT_EQ(Laroi::la.size(), 50);
    Laroi& drifting = Laroi::la[0] = Laroi();
    Laroi::la[1].X = -700;
    Laroi::la[2].Y = 2000;
    for (int i = 0; i < 4; ++i) Laroi::update_Laroi();
    EXPECT_EQ(drifting.id_frame, 1);
    EXPECT_THAT(drifting.Y, testing::AllOf(testing::Ge(4), testing::Le(8)));
    EXPECT_GE(Laroi::la[1].X, -250);
    EXPECT_LE(Laroi::la[2].Y, 6);
}

TEST_F(SceneryTest, ACloudDriftsAndComesBackOnTheLeft) {
    constexpr int kColour = 0x00AA00;
    // Wider than the canvas, so that there is only one; it restarts a canvas further left than its width.
    Image::listImgLoad.put("/bg/may0.png", picture(kColour, 401, 240));
    GameScr::loadImages();
    const auto leftEdgeAfter = [this](int ticks) {
        for (; ticks > 0; --ticks) GameScr::updateCloudy();
        GameScr::paintCloudy(blank());
        return findColour(kColour).value_or(Spot(-1, -1)).first;
    };
    TileMap::pxw = 30;
    TileMap::pxh = 0;
    EXPECT_EQ(leftEdgeAfter(10), 30);
    EXPECT_EQ(leftEdgeAfter(1), -1);
    EXPECT_EQ(leftEdgeAfter(801 / 3 + 2), 6);
}
