/*
 * Checks that the message listing a map's monsters prefixes its keys with each monster's position
 * in the list and carries the id as a value.
 */
#include <gtest/gtest.h>

#include "standin/wire/RoomMessages.h"

namespace standin {
namespace {

TEST(RoomMessages, NumberTheMonstersOfAMapFromZeroWhateverTheirIds) {
    const World world = World::builtIn();
    const Map& map = world.maps.begin()->second;
    const MonsterKind& kind = world.monsters.begin()->second;
    Place place;
    place.map = &map;
    // Ids 7 and 3 differ from the positions 0 and 1 and do not ascend, so numbering by id or
    // sorting by it would show.
    place.monsters = {{7, &kind, 300, 400, 5}, {3, &kind, 500, 400, 0}};

    const RoomFrame frame = RoomMessages::monsters(place);
    const RoomObject& params = frame.body.getObject("params");
    EXPECT_EQ(params.getByte("size_mons"), 2);
    EXPECT_EQ(params.getShort("0id_mons"), 7);
    EXPECT_EQ(params.getShort("0x_mons"), 300);
    EXPECT_EQ(params.getInt("0hp_mons"), 5);
    EXPECT_EQ(params.getShort("1id_mons"), 3);
    EXPECT_EQ(params.getShort("1x_mons"), 500);
    EXPECT_EQ(params.getShort("1maxX_mons"), 500 + kMonsterPace);
    EXPECT_FALSE(params.has("7id_mons"));
}

}  // namespace
}  // namespace standin
