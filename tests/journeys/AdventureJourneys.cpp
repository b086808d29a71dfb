/*
 * Plays a character's progress from end to end: quests, fights, death, skills, shopping, flags and
 * zones. The helpers pair each action with a wait for the list or value that the server's answer
 * changes, so a step begins only when the one before has taken effect. Quests pass through three
 * lists, from on offer to in progress to fulfilled, and the helpers watch the first and the last.
 * World rules are changed before the player enters.
 */
#include "game/GameScr.h"
#include "journeys/Journey.h"
#include "world/map/TileMap.h"
#include "world/monster/Mob.h"
#include "world/quest/Quest.h"

namespace {

class Adventure : public Journey {
protected:
    void takeQuestFrom(const std::string& villager) {
        // Expects exactly one quest on offer and takes it, which empties the list. A second offer
        // at the same time would leave both waits hanging.
        await("a quest on offer", [] { return Quest::listUnReceiveQuest.size() == 1; });
        talkTo(villager);
        hearOut();
        await("the quest to begin", [] { return Quest::listUnReceiveQuest.empty(); });
    }

    void handInTo(const std::string& villager) {
        // Waits for the server to call the quest fulfilled, as talking earlier would not hand it
        // in. The list emptying afterwards is the sign of the reward.
        await("the quest to be fulfilled", [] { return Quest::vecQuestFinish.size() == 1; });
        talkTo(villager);
        hearOut();
        await("the reward", [] { return Quest::vecQuestFinish.empty(); });
    }

    void hunt(const std::string& monster, int count) {
        for (int i = 0; i < count; ++i) {
            defeat(monster);
            // Works only if nothing lies on the ground from before, which is why loot is picked up
            // within each round.
            await("loot", [] { return !GameScr::vItemMap.empty(); });
            pickUpLoot();
        }
    }

    void dieInTheWood() {
        approach("Turnip sprite");
        repeat(
            "death",
            [&] {
                // Strikes only while unhurt, which is enough to provoke the monster. After its
                // first blow the player just waits to die.
                if (me()->cHP == me()->cMaxHP) useSkill(0);
            },
            [] { return me()->isDead(); });
    }
};

}  // namespace

TEST_F(Adventure, ANewcomerPlaysEveryQuestAcrossThreeMaps) {
    begin();
    takeQuestFrom("Elder Maren");
    defeat("Straw dummy");
    handInTo("Guard Bram");
    await("level 2", [] { return me()->clevel == 2; });
    use("Leather gloves");
    takeQuestFrom("Guard Bram");

    takeExitTo(kWood);
    // Taken before the hunt, as the 24 coins are the gain from all three sprites together.
    const std::int64_t coins = me()->xu;
    hunt("Turnip sprite", 3);
    await("the coins", [=] { return me()->xu == coins + 24; });
    handInTo("Ranger Isa");
    takeQuestFrom("Ranger Isa");
    hunt("Bristle boar", 2);

    takeExitTo(kVillage);
    // Counted on both sides of the hand-in, to show that the quest takes the two tusks away.
    EXPECT_EQ(countOf("Boar tusk"), 2);
    handInTo("Smith Odo");
    EXPECT_EQ(countOf("Boar tusk"), 0);
    use("Plate armour");
    EXPECT_EQ(me()->body, 43);
    // Spends every free point at once, so the amount follows from the levels gained so far.
    spendPoints(1, me()->totalTN);
    learnSkill(0);
    takeQuestFrom("Smith Odo");

    takeExitTo(kWood);
    takeExitTo(kCanyon);
    EXPECT_EQ(TileMap::mapID, kCanyon);
    hunt("Rock crab", 3);

    takeExitTo(kVillage);
    handInTo("Elder Maren");
    takeQuestFrom("Elder Maren");
    handInTo("Herbalist Fen");
    EXPECT_EQ(countOf("Sunsteel blade"), 1);
    EXPECT_EQ(me()->luong, 6);
    EXPECT_TRUE(wears("Plate armour"));
}

TEST_F(Adventure, DiesAndRevivesOnTheSpotThenInTheVillage) {
    world.monsters.at(1).damage = 60;
    // High health keeps the monster alive through the player's blows, so that both deaths can
    // happen.
    world.monsters.at(1).health = 10000;
    begin();
    takeExitTo(kWood);

    dieInTheWood();
    revive(true);
    // Reviving on the spot costs coins and keeps the map, while the other choice leads to the
    // village with full health.
    await("the fee", [] { return me()->xu == 50; });
    EXPECT_EQ(TileMap::mapID, kWood);

    dieInTheWood();
    revive(false);
    EXPECT_EQ(TileMap::mapID, kVillage);
    EXPECT_EQ(me()->cHP, me()->cMaxHP);
}

TEST_F(Adventure, LearnsAssignsAndCastsASkill) {
    begin();
    learnSkill(1);
    // Puts skill 1 into slot 2. The cast further down names the slot, not the skill.
    assignSkill(1, 2);
    const int magic = me()->diemTN[2];
    spendPoints(2, 3);
    EXPECT_EQ(me()->diemTN[2], magic + 3);

    const Ref<Mob> dummy = approach("Straw dummy");
    useSkill(2);
    // Cost and damage are awaited one by one, as they need not arrive in the same tick.
    await("the cost", [] { return me()->cMP < me()->cMaxMP; });
    await("the burn", [&] { return dummy->hp < dummy->maxHp; });

    defeat("Straw dummy");
    // The reference from before the defeat is used again, so the same monster object has to come
    // back at full health.
    await("the dummy's return", [&] { return GameScr::isTarget(*dummy) && dummy->hp == dummy->maxHp; });
}

TEST_F(Adventure, BuysWearsTakesOffSellsAndDiscards) {
    begin();
    buy(2, 0);
    EXPECT_EQ(me()->xu, 20);
    use("Trail boots");
    EXPECT_TRUE(wears("Trail boots"));
    EXPECT_EQ(me()->subTn[6], 3);

    takeOff("Trail boots");
    EXPECT_TRUE(wears("Practice sword"));
    sell("Trail boots");
    // The sale brings in 20 coins, from 20 to 40.
    EXPECT_EQ(me()->xu, 40);

    use("Health potion");
    EXPECT_EQ(countOf("Health potion"), 4);
    discard("Mana potion");
    EXPECT_EQ(countOf("Mana potion"), 0);
}

TEST_F(Adventure, ChangesFlagAndZone) {
    begin();
    chooseFlag(3);
    changeZone(2);
    EXPECT_EQ(TileMap::zoneID, 2);
    // The flag is chosen before the zone changes and has to survive the move. The companion stays
    // behind in zone 0.
    EXPECT_EQ(me()->typePk, 3);
    EXPECT_FALSE(other("Pip"));
    defeat("Straw dummy");

    chooseFlag(-1);
    changeZone(0);
    await("the companion", [] { return static_cast<bool>(other("Pip")); });
}
