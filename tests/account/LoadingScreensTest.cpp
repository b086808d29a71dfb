/*
 * Checks the two screens that stand between the login and the game: the wait before a map and the
 * download of pictures. Time comes from the test clock, so a wait of seconds passes in one tick.
 * The download tests play the server by setting isOKNext, and read what was asked for from the
 * sent messages.
 */
#include "account/AccountFixture.h"
#include "account/screens/CreatCharScr.h"
#include "account/screens/DownloadImageScreen.h"
#include "account/screens/XinChoScreen.h"
#include "core/Rms.h"
#include "core/myReader.h"
#include "support/SentMessages.h"
#include "world/data/SkillPaint.h"
#include "world/map/TileMap.h"
#include "world/monster/Mob.h"
#include "world/skill/Skill.h"

namespace {

using MapEntryTest = AccountFixture;

TEST_F(MapEntryTest, WaitsFourSecondsThenDropsTheOwnCharacterIn) {
    acceptLogin({character(kOwnId, "Hero")});
    join();
    // The wait lasts 4000 milliseconds: at 3900 the wait screen must still be up, with the map's
    // tiles already loaded, and 100 more bring the game.
    pass(3900);
    EXPECT_TRUE(isShown<XinChoScreen>());
    EXPECT_TRUE(TileMap::imgMaptile);
    pass(100);
    ASSERT_TRUE(GameScr::isCurrent());
    EXPECT_EQ(GameScr::vCharInMap.size(), 1);
    EXPECT_TRUE(GameScr::vCharInMap.contains(me()));
    EXPECT_EQ(std::pair(me()->cx, me()->cy), std::pair(200, 70));
    EXPECT_EQ(me()->statusMe, Char::A_FALL);
}

TEST_F(MapEntryTest, ABlowBegunOnTheLastMapDoesNotHoldHimInTheAir) {
    acceptLogin({character(kOwnId, "Hero")});
    join();
    auto blow = makeRef<SkillPaint>();
    blow->skillStand = Array<SkillInfoPaint>(2);
    // The blow is set while the wait screen is up. Carried into the new map, it would keep the
    // character from falling and standing.
    me()->setSkillPaint(blow, Skill::ATT_STAND);
    pass(4000);
    ASSERT_TRUE(GameScr::isCurrent());
    ASSERT_TRUE(tickUntil([] { return me()->statusMe == Char::A_STAND; }));
    EXPECT_TRUE(TileMap::isGround(me()->cx, me()->cy)) << "he has fallen to the ground, at " << me()->cy;
}

TEST_F(MapEntryTest, WaitsForTheGameScreenWithoutMakingIt) {
    TileMap::tileID = 7;
    XinChoScreen::gI()->switchToMe();
    // More than twice the usual wait passes without a game screen, and nothing moves on. Once gI
    // has made one, a single tick is enough.
    pass(9000);
    EXPECT_TRUE(isShown<XinChoScreen>());
    GameScr::gI();
    tick();
    EXPECT_TRUE(GameScr::isCurrent());
}

TEST_F(MapEntryTest, OnlyAZoneChangeKeepsTheMonsterPictures) {
    TileMap::tileID = 7;
    Mob::imgMobTem.put(1, {});
    XinChoScreen::isChangeKhu = true;
    // The flag is set once, before the loop. The first visit keeps the picture and uses the flag
    // up, so the second visit clears the table.
    for (const int kept : {1, 0}) {
        XinChoScreen::gI()->switchToMe();
        tick();
        EXPECT_EQ(Mob::imgMobTem.size(), kept);
    }
}

class DownloadTest : public AccountFixture {
protected:
    static std::vector<int> takeRequestedIds() {
        std::vector<int> ids;
        for (const Bytes& payload : SentMessages::take(Cmd::REQUEST_IMAGE)) {
            myReader reader(payload);
            EXPECT_EQ(reader.readByte(), 0);
            ids.push_back(reader.readInt());
        }
        return ids;
    }
};

TEST_F(DownloadTest, AsksForMissingPicturesAtThePaceOfTheAnswers) {
    Rms::saveRMS("x2mapobject1002", {1});
    DownloadImageScreen::gI()->switchToMe(1000, {1, 2, 3, 4});
    // Ids are the base plus the list's entries, 1001 to 1004. Ten ticks send just the first, as no
    // answer has come.
    tick(10);
    EXPECT_THAT(takeRequestedIds(), ElementsAre(1001));

    DownloadImageScreen::isOKNext = true;
    tick();
    pass(14000);
    // 1002 is stored already and gets skipped. After 14 seconds without an answer 1003 is still
    // the latest request; one more second and the screen goes on to 1004 by itself.
    EXPECT_THAT(takeRequestedIds(), ElementsAre(1003));
    EXPECT_EQ(Rms::loadRMSInt("download_bigimg"), 0);
    pass(1000);
    EXPECT_THAT(takeRequestedIds(), ElementsAre(1004));
    EXPECT_EQ(Rms::loadRMSInt("download_bigimg"), 1);
    EXPECT_TRUE(tickUntil(isShown<XinChoScreen>, 7));
}

TEST_F(DownloadTest, AnEmptyListIsDoneAtOnce) {
    DownloadImageScreen::gI()->switchToMe(0, {});
    EXPECT_TRUE(tickUntil(isShown<XinChoScreen>, 7));
}

TEST_F(DownloadTest, AllSheetsLeadToTheFollowUp) {
    DownloadImageScreen::gI()->switchToMe(DownloadImageScreen::kToCreation);
    EXPECT_TRUE(tickUntil(
        [] {
            // The condition doubles as the server and reports an answer whenever it is asked. The
            // limit of 407 is 400 pictures plus the 7 ticks that the empty list is given above.
            DownloadImageScreen::isOKNext = true;
            return isShown<CreatCharScr>();
        },
        407));
    const std::vector<int> ids = takeRequestedIds();
    ASSERT_THAT(ids, SizeIs(400));
    EXPECT_EQ(ids.back(), 399);
}

}  // namespace
