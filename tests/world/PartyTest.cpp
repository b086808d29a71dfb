#include "Terrain.h"
#include "world/party/Party.h"

using PartyTest = Terrain;

TEST_F(PartyTest, MembersOnTheMapAreThemselvesAndTheRestComeFromTheReport) {
    me->charID = 1;
    me->clevel = 9;
    const Party report(7, {1, 5}, 5, {20, 30}, {3, 4});
    ASSERT_EQ(Party::vCharinParty.size(), 2);
    EXPECT_TRUE(Party::vCharinParty.firstElement() == me);
    EXPECT_TRUE(me->clevel == 9 && me->idParty == 7 && !me->isLeader);
    const Ref<Char> away = Party::vCharinParty.lastElement();
    EXPECT_TRUE(away->charID == 5 && away->clevel == 30 && away->head == 4 && away->isLeader);
    EXPECT_EQ(GameScr::vCharInMap.size(), 1);

    GameScr::vCharInMap.removeAllElements();
    const Party betweenMaps(7, {1}, 1, {20}, {3});
    ASSERT_EQ(Party::vCharinParty.size(), 1);
    EXPECT_TRUE(me->clevel == 20 && me->isLeader);
}
