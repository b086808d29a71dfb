/*
 * Plays trades between two characters of one realm and counts what each bag holds afterwards. Both
 * arrive with the same starting goods, potions in the first two slots, and the tests reach the
 * goods by slot number. A trade runs in a fixed order: invitation, acceptance, offers, both locks,
 * then both confirmations.
 */
#include <gtest/gtest.h>

#include "standin/play/Items.h"
#include "standin/play/Trades.h"
#include "standin/play/Travel.h"

namespace standin {
namespace {

constexpr int kHealthPotion = 20, kManaPotion = 21, kTusk = 33;
constexpr int kHealthSlot = 0;

// What the real client never asks for, but could lose or double items.
class Trading : public testing::Test {
protected:
    Character& arrive(const std::string& name) {
        Character& character = realm.addCharacter(name, {});
        Travel::appear(realm, character);
        return character;
    }

    void open() {
        Trades::invite(wren, moss);
        Trades::accept(moss, wren);
    }

    void close() {
        // Both sides lock before either confirms, hence two loops instead of one.
        for (Character* side : {&wren, &moss}) Trades::lock(*side);
        for (Character* side : {&wren, &moss}) Trades::confirm(realm, *side);
    }

    Realm realm{World::builtIn(), [] { return 0; }, 1};
    // Members are initialised in the order of their declaration, so the realm must stay above the
    // two characters that arrive() adds to it.
    Character& wren = arrive("Wren");
    Character& moss = arrive("Moss");
};

TEST_F(Trading, NeedsAnInvitation) {
    Trades::accept(moss, wren);
    EXPECT_FALSE(wren.trade || moss.trade);
}

TEST_F(Trading, AnOfferCanBeNeitherDoubledNorSoldMeanwhile) {
    open();
    Trades::offer(wren, kHealthSlot);
    Trades::offer(wren, kHealthSlot);
    Items::sell(realm, wren, kHealthSlot);
    Items::discard(realm, wren, kHealthSlot);
    close();
    EXPECT_EQ(wren.bag.countOf(kHealthPotion), 0);
    EXPECT_EQ(wren.coins, realm.world.rules.coins);
    // Ten is five from each; an offer counted twice would make fifteen.
    EXPECT_EQ(moss.bag.countOf(kHealthPotion), 10);
}

TEST_F(Trading, AFullBagCallsItOffAndNothingMoves) {
    const int tuskSlot = 2, manaSlot = 1;
    ASSERT_TRUE(wren.bag.add(realm.world.items.at(kTusk), 2));
    // Each tusk takes a slot of its own, so Moss's bag is now full. The trade would free one slot
    // there, for the mana potions, but bring in two tusks.
    ASSERT_TRUE(moss.bag.add(realm.world.items.at(kTusk), kBagSlots - 2));
    open();
    Trades::offer(wren, tuskSlot);
    Trades::offer(wren, tuskSlot + 1);
    Trades::offer(moss, manaSlot);
    close();
    EXPECT_FALSE(wren.trade || moss.trade);
    EXPECT_EQ(wren.bag.countOf(kTusk), 2);
    EXPECT_EQ(moss.bag.countOf(kManaPotion), 3);
}

}  // namespace
}  // namespace standin
