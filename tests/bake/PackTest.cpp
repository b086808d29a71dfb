/*
 * Loads the pack that the build made through the game's own readers and checks that pictures,
 * sprite tables, skills and maps fit together. BuiltPack turns a missing picture reported by
 * ImageLoader into a failure, so just loading a background or a map tests its pictures too. Tests
 * that use hasSprite() call SmallImage::readImage() first, since it looks ids up in SmallImage's
 * table. The current map is kept in static members, so each map is checked right after it is
 * loaded.
 */
#include <regex>
#include <set>
#include <sstream>

#include "Source.h"
#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "graphics/ImageLoader.h"
#include "graphics/SmallImage.h"
#include "support/GameFixture.h"
#include "world/data/Arrowpaint.h"
#include "world/data/DataFiles.h"
#include "world/data/EffectCharPaint.h"
#include "world/data/Part.h"
#include "world/data/SkillPaint.h"
#include "world/map/TileMap.h"
#include "world/map/Waypoint.h"
#include "world/scenery/BgItem.h"

// The built pack, as the client reads it.
namespace {

namespace fs = std::filesystem;

const fs::path kPack = KOVALT_PACK_DIR;
// Two that are loaded and never drawn, and two of background types that no tile set has.
const std::set<std::string> kLeftOut = {"/char/kovalt_run.png", "/char/kovalt_attack.png", "/bg/bg09.png",
                                        "/bg/bg39.png"};

class BuiltPack : public GameFixture {
protected:
    // Set in the constructor, the hook is in place before SetUp() runs. ADD_FAILURE does not stop
    // the test, so one run can name several missing pictures.
    BuiltPack() {
        ImageLoader::onMissing = [](const std::string& path) {
            if (!kLeftOut.contains(path)) ADD_FAILURE() << "the pack lacks " << path;
        };
    }

    static Bytes dataFile(const std::string& name) { return DataFiles::load("/file/" + name).value(); }

    // Unused ids are a single blank pixel.
    static bool hasSprite(int id) {
        const SmallImage::Entry& entry = SmallImage::smallImg.at(id);
        const Ref<mBitmap> sheet = SmallImage::createBigImage(entry.sheet);
        // The part cut out must lie within its sheet: with x = 300 and w = 40 it would need a
        // sheet at least 340 pixels wide.
        return entry.w > 1 && entry.x + entry.w <= sheet->width && entry.y + entry.h <= sheet->height;
    }

    static std::set<int> mapIds() {
        std::set<int> ids;
        // The ids may have gaps, so each one that size_w has room for is looked up in the pack.
        for (int id = 0; id < TileMap::size_w.size(); ++id) {
            if (fs::exists(kPack / "res/map" / std::to_string(id))) ids.insert(id);
        }
        return ids;
    }

    static void loadMap(int id) {
        // Set before the loads, because loadMapItem() is not passed the id.
        TileMap::mapID = static_cast<std::int16_t>(id);
        TileMap::loadMapfile(id);
        GameScr::loadMapItem();
        GameScr::loadMapTable(id);
    }
};

// Covers code that no test runs. Names that a window puts together are checked by the sandbox of its own tests.
TEST(PackContent, HasEveryPictureThatTheCodeNames) {
    // Finds whole names in quotes, such as "/eff/port.png", and not those put together from
    // pieces. The group leaves the quotes out. The raw string needs its own delimiter, as the
    // pattern itself has a bracket followed by a quote, which would end a plain one.
    const std::regex literal(R"re("(/[\w/-]+\.png)")re");
    std::set<std::string> named;
    for (const fs::path& file : bake::findSources(KOVALT_SOURCE_DIR "/src", ".cpp")) {
        std::istringstream code(bake::readFile(file));
        for (std::string line; std::getline(code, line);) {
            // A plain search first spares most lines the much slower regex.
            if (line.find(".png") == std::string::npos) continue;
            for (std::sregex_iterator match(line.begin(), line.end(), literal), end; match != end; ++match) {
                named.insert((*match)[1]);
            }
        }
    }

    // With no names found, the loop below would pass without checking anything. This name is one
    // that the search must find.
    ASSERT_TRUE(named.contains("/eff/port.png")) << "the search itself is broken";
    for (const std::string& name : named) {
        // The names begin with a slash, so they are joined as text: the / operator of fs::path
        // would take such a name as absolute and drop the pack's folder.
        EXPECT_TRUE(kLeftOut.contains(name) || fs::exists(kPack.string() + "/res/x2" + name)) << name;
    }
}

TEST_F(BuiltPack, HasWhatTheStartAndTheSceneryLoad) {
    for (const int background : {0, 1, 2, 7, 9}) EXPECT_TRUE(GameCanvas::loadBG(background)) << background;
    for (const int tileSet : {7, 9}) {
        TileMap::loadimgTile(tileSet);
        EXPECT_GE(TileMap::imgMaptile->height, 20 * TileMap::size) << tileSet;
    }
    // The kinds are taken from the pack itself, so a new mob folder is checked without being
    // listed here. Each needs the pictures 1.png to 8.png.
    for (const auto& kind : fs::directory_iterator(kPack / "res/x2/mob")) {
        for (int frame = 1; frame <= 8; ++frame) {
            EXPECT_TRUE(fs::exists(kind.path() / (std::to_string(frame) + ".png"))) << kind << " frame " << frame;
        }
    }
}

TEST_F(BuiltPack, EveryStartingFigureIsItsOwnAndHasAllItsPoses) {
    SmallImage::readImage();
    const auto parts = DataFiles::readParts(dataFile("tv_part"));
    std::set<int> faces;
    // A figure is three parts in a row, of types 0, 1 and 2: head 6 goes with parts 6, 7 and 8. So
    // every number in this list is a multiple of three.
    for (const int head : {0, 6, 9, 24, 30, 33, 36, 39, 45, 48, 51, 54, 60, 69, 78, 81, 90, 96, 102}) {
        // insert() tells whether the id is new. Two heads with the same first picture would fail
        // here.
        EXPECT_TRUE(faces.insert(parts.at(head)->pi.at(0).id).second) << "head " << head << " is a stand-in";
        for (int type = 0; type < 3; ++type) {
            const Ref<Part> part = parts.at(head + type);
            ASSERT_EQ(part->type, type);
            for (int pose = 0; pose < part->pi.size(); ++pose) {
                // A somersault is all in the head's picture, and no frame shows the body's pose 9.
                const bool blank = (type != 0 && pose == 0) || (type == 1 && pose == 9);
                // This checks both ways: a pose that should be blank must not have a picture
                // either.
                EXPECT_EQ(hasSprite(part->pi.at(pose).id), !blank) << "part " << head + type << ", pose " << pose;
            }
        }
    }
}

TEST_F(BuiltPack, TheFixedEffectsAndEverySkillHaveTheirPictures) {
    SmallImage::readImage();
    const auto effects = DataFiles::readEffects(dataFile("tv_effect"));
    const auto arrows = DataFiles::readArrows(dataFile("tv_arrow"));
    const auto skills = DataFiles::readSkills(dataFile("tv_skill"));
    // Looks at the middle frame only, such as frame 2 of 5. An effect without frames throws in
    // at().
    const auto shows = [&](int effect) {
        const auto& frames = effects.at(effect)->arrEfInfo;
        return hasSprite(frames.at(frames.size() / 2).idImg);
    };

    for (const int effect : {22, 24, 25, 26, 34, 36, 37, 60}) EXPECT_TRUE(shows(effect)) << "effect " << effect;
    for (int slot = 1; slot <= 5; ++slot) {
        SCOPED_TRACE("skill " + std::to_string(slot));
        // A skill has two icons, such as sprites 1 and 844 for slot 1.
        EXPECT_TRUE(hasSprite(slot) && hasSprite(843 + slot)) << "icons";
        for (const SkillInfoPaint& step : skills.at(slot)->skillStand) {
            for (const int effect : {step.effS0Id, step.effS1Id, step.effS2Id}) {
                // A step stores the effect's number plus one, since 0 means none: 23 stands for
                // effect 22. Arrows below are counted the same way.
                EXPECT_TRUE(effect == 0 || shows(effect - 1)) << "effect " << effect - 1;
            }
            if (step.arrowId == 0) continue;
            for (const int picture : arrows.at(step.arrowId - 1)->imgId) EXPECT_TRUE(hasSprite(picture));
        }
    }
}

TEST_F(BuiltPack, EveryMapCatchesANewcomerAndCanBeReachedAndLeft) {
    const std::set<int> ids = mapIds();
    // Without maps, the loop would check nothing and the two empty sets at the end would be equal.
    ASSERT_GE(ids.size(), 3U);
    std::set<int> targets;
    for (const int id : ids) {
        SCOPED_TRACE("map " + std::to_string(id));
        loadMap(id);

        EXPECT_EQ(TileMap::maps.size(), TileMap::tmw * TileMap::tmh);
        EXPECT_TRUE(TileMap::findGround(200, 70));
        EXPECT_GT(TileMap::vGo.size(), 0);
        for (const auto& exit : TileMap::vGo) {
            // An exit has to stand on ground one tile below its top edge.
            EXPECT_TRUE(TileMap::isGround(exit->minX, exit->minY + TileMap::size));
            EXPECT_NE(exit->idMapTo, id);
            targets.insert(exit->idMapTo);
        }
        EXPECT_GT(TileMap::vCurrItem.size(), 0);
        for (const auto& decoration : TileMap::vCurrItem) EXPECT_TRUE(BgItem::createBgItem(decoration->idImage));
    }
    // Equal sets rule out two mistakes: a map that no exit leads to, and an exit to a map that the
    // pack lacks. As no exit may lead to its own map, each map is reached from another one.
    EXPECT_EQ(targets, ids);
}

}  // namespace
