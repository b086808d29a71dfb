/*
 * Checks how messages about characters change the players and monsters on the map, using the own
 * character, another player and a monster that the fixture sets up. Each test sends a payload and
 * then reads the fields, the list of characters or the texts that fly up. Many also send a message
 * that must change nothing, such as one for an absent player.
 */
#include "game/hud/GuiMain.h"
#include "net/IncomingFixture.h"
#include "world/effect/Effect2.h"
#include "world/item/ItemThucAn.h"

using testing::ElementsAre;

namespace {

using IncomingCharacters = IncomingFixture;

TEST_F(IncomingCharacters, OwnDetailsAreStoredAndTheCharacterListedOnce) {
    const Payload attributes = {i32(1), i32(2), i32(3), i32(4), i32(5), i32(6), i32(7), i32(8)};
    // The -3 travels as a single byte and is read back signed, as cEXP.
    const Payload info = {i16(20), "Hoa",      2,       1,      i16(5), -3,     i32(10), i32(11), i32(12),
                          i32(13), attributes, i32(14), i16(2), 1,      i32(7), 2,       i32(9)};
    // The list starts empty, so the first message has to add the character and the second must not
    // add it again.
    GameScr::vCharInMap.removeAllElements();
    receive(Cmd::CHAR_INFO, info);
    receive(Cmd::CHAR_INFO, info);

    EXPECT_EQ(own->cName, "Hoa");
    EXPECT_EQ((std::vector<std::int64_t>{own->charID, own->cClass, own->cgender, own->clevel, own->cEXP, own->cHP,
                                         own->cMaxHP, own->cMP, own->cMaxMP, own->totalTN}),
              (std::vector<std::int64_t>{20, 2, 1, 5, -3, 10, 11, 12, 13, 14}));
    EXPECT_THAT(own->diemTN, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    // The two entries at the end of the message are 1 with 7 and 2 with 9. The 7 lands at index 1,
    // and no index 2 is made for the 9.
    EXPECT_THAT(own->subTn, ElementsAre(0, 7));
    EXPECT_EQ(GameScr::vCharInMap.size(), 1);
}

TEST_F(IncomingCharacters, OnlyARiseFromAKnownLevelIsCelebrated) {
    // The new level is 5 each time. Only 4 to 5 is a rise: 0 stands for a level not known yet, 5
    // is no change and 6 is a fall.
    for (const auto& [before, effects] : {std::pair(0, 0), std::pair(4, 1), std::pair(5, 0), std::pair(6, 0)}) {
        Effect2::vEffect2.removeAllElements();
        other->clevel = before;
        receive(Cmd::PLAYER_INFO, {i16(kOther), i32(0), i32(0), i16(5)});
        EXPECT_EQ(Effect2::vEffect2.size(), effects) << before;
        EXPECT_EQ(other->clevel, 5);
    }
    // Both four-byte fields of the message were 0, yet cMaxHP ends at 1.
    EXPECT_EQ(other->cMaxHP, 1);
}

TEST_F(IncomingCharacters, APlayerMovesAndLeavesButTheOwnOneStays) {
    // The leading 0 means a player; the same command with 1 brings back a monster.
    receive(Cmd::PLAYER_MOVE, {0, i16(kOther), i16(700), i16(400), "Linh", 2});
    EXPECT_EQ(std::tuple(other->cx, other->cy, other->cName, other->typePk), std::tuple(700, 400, "Linh", 2));

    receive(Cmd::PLAYER_REMOVE, i16(kOther));
    receive(Cmd::PLAYER_REMOVE, i16(kOwn));
    EXPECT_EQ(GameScr::vCharInMap.size(), 1);
    EXPECT_EQ(GameScr::vCharInMap.elementAt(0), own);
}

TEST_F(IncomingCharacters, OnlyADeadMonsterComesBack) {
    const Payload comeBack = {1, i16(kMob), i16(600), i16(400), "Boar", i32(150)};
    receive(Cmd::PLAYER_MOVE, comeBack);
    // The monster is alive, so the message is ignored and it stays at 250.
    EXPECT_EQ(mob->x, 250);

    mob->ResetToDie();
    receive(Cmd::PLAYER_MOVE, comeBack);
    // The monster lands at y 390 although 400 was sent, and its hp is 100, not the 150 of the
    // message.
    EXPECT_EQ(std::tuple(mob->status, mob->x, mob->y, mob->hp, mob->mobName),
              std::tuple(Mob::MA_WALK, 600, 390, 100, "Boar"));
}

TEST_F(IncomingCharacters, SmallUpdatesNeedSomebodyOnTheMap) {
    receive(Cmd::UPDATE_CHAR, {i16(kOther), 1, 40, i32(3)});
    receive(Cmd::UPDATE_CHAR, {i16(kAbsent), 1, 90, i32(9)});
    // The id only has to belong to somebody on the map: the message names the other player, but
    // the values go to the own character. The second one names nobody present, so 90 and 9 are not
    // taken.
    EXPECT_EQ(std::tuple(own->cEXP, own->totalTN, other->cEXP), std::tuple(40, 3, 0));

    // Kind 2 carries the maximum, the current value and the gain for HP, and kind 3 the same for
    // MP. Only the gain flies up as text.
    receive(Cmd::UPDATE_CHAR, {i16(kOther), 2, i32(90), i32(80), i32(30)});
    receive(Cmd::UPDATE_CHAR, {i16(kOther), 3, i32(70), i32(60), i32(5)});
    EXPECT_EQ(std::tuple(other->cMaxHP, other->cHP, other->cMaxMP, other->cMP), std::tuple(90, 80, 70, 60));
    EXPECT_THAT(takeFlyTexts(), ElementsAre("+30 300,358", "+5 300,358"));

    // Kind 0 replaces the list in GuiMain, so a count of 0 empties it.
    receive(Cmd::UPDATE_CHAR, {i16(kOwn), 0, 2, i16(4), i16(60), i16(5), i16(30)});
    EXPECT_EQ(GuiMain::vecItemOther.elementAt(1)->iditem, 5);
    receive(Cmd::UPDATE_CHAR, {i16(kOwn), 0, 0});
    EXPECT_TRUE(GuiMain::vecItemOther.empty());
}

}  // namespace
