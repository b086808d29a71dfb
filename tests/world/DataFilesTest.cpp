/*
 * Feeds the readers of the packaged tables short hand-made byte runs, whole and damaged, and
 * checks which records come back. Numbers wider than a byte stand high byte first. In the tables
 * of parts, effects, arrows and skills an empty slot marks a record that was not read. The last
 * two tests run on the packaged files themselves.
 */
#include "Terrain.h"
#include "core/myWriter.h"
#include "world/data/Arrowpaint.h"
#include "world/data/DataFiles.h"
#include "world/data/EffectCharPaint.h"
#include "world/data/Part.h"
#include "world/data/SkillPaint.h"
#include "world/scenery/BgItem.h"

using DataFilesTest = Terrain;

namespace {

template <class Record>
int filledSlots(const Array<Ref<Record>>& table) {
    return static_cast<int>(
        std::count_if(table.begin(), table.end(), [](const auto& slot) { return slot != nullptr; }));
}

}  // namespace

TEST_F(DataFilesTest, PartsEndAtAnUnknownType) {
    // The bytes 1, 1 make 256 + 1 = 257. Type 9 leaves its own slot without pictures and ends the
    // reading, though a complete record of type 3 follows.
    const auto parts = DataFiles::readParts(bytes({0, 3, 3, 0, 100, -2, 3, 1, 1, 4, -5, 9, 3, 0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(parts.size(), 3);
    ASSERT_EQ(parts[0]->pi.size(), 2);
    EXPECT_THAT(parts[0]->pi[0], testing::FieldsAre(100, -2, 3));
    EXPECT_THAT(parts[0]->pi[1], testing::FieldsAre(257, 4, -5));
    EXPECT_TRUE(parts[1]->pi.empty());
    EXPECT_FALSE(parts[2]);
}

TEST_F(DataFilesTest, EffectsAndArrowsKeepTheRecordsBeforeTheDamage) {
    const auto effects = DataFiles::readEffects(bytes({0, 3, 0, 7, 0, 0, 8, 1, 0, 9, -1, 2, 0, 9, -1}));
    EXPECT_TRUE(effects[0]->arrEfInfo.empty());
    EXPECT_EQ(effects[1]->idEf, 8);
    EXPECT_THAT(effects[1]->arrEfInfo, testing::ElementsAre(testing::FieldsAre(9, -1, 2)));
    EXPECT_FALSE(effects[2]) << "a negative frame count";

    // The second arrow has its id, 5, but no pictures, so its slot stays empty.
    const auto arrows = DataFiles::readArrows(bytes({0, 2, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5}));
    EXPECT_THAT(*arrows[0], testing::FieldsAre(1, testing::ElementsAre(2, 3, 4)));
    EXPECT_FALSE(arrows[1]);
    EXPECT_TRUE(DataFiles::readArrows(bytes({-1, -1})).empty());
}

TEST_F(DataFilesTest, SkillsFillAllButTheFirstAndLastSlot) {
    myWriter out;
    // A count of 3 makes 4 slots. Records fill from slot 1, and the bytes hold two of them.
    out.write(bytes({0, 3, 0, 5, 0, 6, 7, 1, 14}));
    for (int field = 1; field <= 12; ++field) out.writeShort(field);
    out.write(bytes({0, 0, 8, 0, 0, 0, 0, 0}));

    const auto skills = DataFiles::readSkills(out.getData());
    ASSERT_EQ(skills.size(), 4);
    EXPECT_FALSE(skills[0] || skills[3]);
    const auto step = testing::FieldsAre(14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
    EXPECT_THAT(*skills[1], testing::FieldsAre(5, 6, 7, testing::ElementsAre(step), testing::IsEmpty()));
    EXPECT_EQ(skills[2]->id, 8);
}

TEST_F(DataFilesTest, PlacementsSkipUnknownTemplates) {
    DataFiles::readMapItems(bytes({0, 2, 0, 1, 1, 0, 0, 0, 0, 1, 7, 7, 0, 9, 3, -1, -12, -1, -30, 0}));
    // The first entry names template 5, of which there is none, and is passed over without failing
    // the table. The second puts template 1 at cell 10, 5, which is 240, 120 at 24 pixels a cell.
    EXPECT_TRUE(DataFiles::readMapTable(bytes({0, 2, 0, 5, 0, 1, 0, 1, 0, 1, 0, 10, 0, 5})));
    ASSERT_EQ(TileMap::vCurrItem.size(), 1);
    const BgItem item = *TileMap::vCurrItem.firstElement();
    EXPECT_THAT((std::vector<int>{item.idImage, item.layer, item.x, item.y, item.dx, item.dy}),
                testing::ElementsAre(9, 3, 240, 120, -12, -30));
    // The entry breaks off inside its column number.
    EXPECT_FALSE(DataFiles::readMapTable(bytes({0, 1, 0, 1, 0})));
}

TEST_F(DataFilesTest, OnlyAWholeMapTableAsksForTheInventory) {
    // The templates have to be loaded first, since an entry without its template places nothing.
    GameScr::loadMapItem();
    GameScr::loadMapTable(0);
    EXPECT_FALSE(TileMap::vCurrItem.empty());
    EXPECT_EQ(SentMessages::take(Cmd::GET_ITEM_INVENTORY).size(), 1U);

    GameScr::loadMapTable(29);
    EXPECT_TRUE(TileMap::vCurrItem.empty());
    EXPECT_TRUE(SentMessages::take().empty());
    EXPECT_TRUE(logContains("/mapitem/mapTable29"));
}

TEST_F(DataFilesTest, EveryCutOfAPackagedFileKeepsWhatCameBefore) {
    const auto check = [](const char* path, auto read) {
        const Bytes whole = DataFiles::load(path).value();
        int kept = 0;
        // At most 97 cuts are spread over the file: at 970 bytes the step is 11, which makes 89.
        for (int length = 0; length < whole.size(); length += 1 + whole.size() / 97) {
            Bytes cut = whole;
            cut.resize(length);
            const int filled = filledSlots(read(cut));
            // A cut just before a count byte reads as one more record, an empty one.
            EXPECT_GE(filled + 1, std::exchange(kept, filled)) << path << " cut at " << length;
        }
        // Without this a reader that returns nothing would pass.
        EXPECT_GT(filledSlots(read(whole)), 0) << path;
    };
    check("/file/tv_part", DataFiles::readParts);
    check("/file/tv_effect", DataFiles::readEffects);
    check("/file/tv_arrow", DataFiles::readArrows);
    check("/file/tv_skill", DataFiles::readSkills);
}
