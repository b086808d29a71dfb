/*
 * Moves items between the ground, the bag, the worn slots and the shop, and tells the clients what
 * has changed. A request names a bag or worn slot, a piece of loot or a place in a shop, and one
 * that matches nothing is dropped without an answer. Where a piece goes into the bag in exchange
 * for something, the bag is tried first, so a full bag leaves loot, coins and equipment as they
 * were. An open trade blocks these changes, because its offers are slot numbers that must keep
 * their meaning.
 */
#include "standin/play/Items.h"

#include <algorithm>
#include <utility>

#include "standin/play/Quests.h"
#include "standin/wire/GameMessages.h"
#include "standin/wire/RoomMessages.h"

namespace standin::Items {
namespace {

constexpr int kLootLifetime = 60000;
// Pieces from one monster lie side by side: three of them at x 100 land at 100, 118 and 136.
constexpr int kLootSpacing = 18;
constexpr int kMaxLootId = 32767;
constexpr const char* kBagFull = "Your bag is full.";

// Nothing may leave a bag during a trade, whose offers point into it.
const ItemKind* atHand(const Character& player, int slot) {
    return player.trade ? nullptr : player.bag.item(slot);
}

bool hasShop(const Realm& realm, int shop) {
    return shop >= 0 && shop < std::ssize(realm.world.shops);
}

void drink(Character& player, const ItemKind& potion) {
    player.restore(potion.bonus[kHealth], potion.bonus[kMana]);
    for (Attribute attribute : {kHealth, kMana}) {
        const int gain = potion.bonus[attribute];
        // Everybody in the place hears of it, with the potion's own figure and not the difference
        // measured on the character.
        if (gain > 0) player.place->send(GameMessages::restored(player, attribute, gain));
    }
}

void outfitChanged(Character& player) {
    // The maximums may have shrunk.
    player.restore(0, 0);
    player.place->send(GameMessages::worn(player));
    player.send(GameMessages::profile(player));
}

void wear(Character& player, int slot, const ItemKind& item) {
    // Checked before the item leaves the bag, so a refusal changes nothing.
    if (player.level < item.level) return player.notify("You need level " + std::to_string(item.level) + ".");
    player.bag.take(slot);
    // The slot keeps a pointer to the item kind, not a copy, so the kind must outlive the
    // character. What was worn before comes back from the exchange, null for an empty slot.
    const ItemKind* old = std::exchange(player.worn[item.wornSlot()], &item);
    // There is room, since a slot has just come free.
    if (old) static_cast<void>(player.bag.add(*old));
    outfitChanged(player);
}

}  // namespace

void sendBelongings(const Character& player) {
    player.send(GameMessages::bag(player));
    player.send(GameMessages::worn(player));
}

void bagChanged(Realm& realm, const Character& player) {
    player.send(GameMessages::bag(player));
    Quests::sendLists(realm, player);
}

void dropLoot(Realm& realm, Place& place, const Monster& monster) {
    int x = monster.x;
    for (const MonsterKind::Loot& entry : monster.kind->loot) {
        // Each entry has a roll of its own, so one monster may leave several pieces or none.
        if (!realm.chance(entry.percent)) continue;
        // Ids run from 1 to 32767 and then start again: 32767 % 32767 + 1 is 1. Zero is never
        // given out.
        place.lastLootId = place.lastLootId % kMaxLootId + 1;
        const ItemKind& item = realm.world.items.at(entry.item);
        place.loot.push_back({place.lastLootId, &item, x, monster.y, realm.now() + kLootLifetime});
        place.send(RoomMessages::dropped(place.loot.back()));
        x += kLootSpacing;
    }
}

void pickUp(Realm& realm, Character& player, int lootId) {
    std::vector<Loot>& lying = player.place->loot;
    const auto loot = std::find_if(lying.begin(), lying.end(), [&](const Loot& one) { return one.id == lootId; });
    if (loot == lying.end() || !player.isAlive() || player.trade) return;
    // Coins go straight to the purse and need no room. For anything else the test itself puts the
    // item into the bag.
    if (loot->item->coins == 0 && !player.bag.add(*loot->item)) return player.notify(kBagFull);
    player.coins += loot->item->coins;
    // Must come before the erase, which ends the life of the piece that loot points to.
    player.place->send(RoomMessages::pickedUp(*loot, player));
    lying.erase(loot);
    bagChanged(realm, player);
}

void clearOldLoot(Realm& realm) {
    for (Place& place : realm.places) {
        // Loot is appended with one fixed lifetime, so the oldest stands in front and the first
        // piece still due to stay ends the search.
        while (!place.loot.empty() && place.loot.front().goneAt <= realm.now()) {
            place.send(GameMessages::lootGone(place.loot.front()));
            place.loot.erase(place.loot.begin());
        }
    }
}

void use(Realm& realm, Character& player, int slot) {
    const ItemKind* item = atHand(player, slot);
    if (!item || !player.isAlive()) return;
    if (item->isPotion()) {
        player.bag.take(slot);
        drink(player, *item);
    } else if (item->wornSlot() != kNone) {
        wear(player, slot, *item);
    } else {
        player.notify("That is only good for selling.");
    }
    bagChanged(realm, player);
}

void takeOff(Character& player, int wornSlot) {
    if (wornSlot < 0 || wornSlot >= kWornSlots || !player.worn[wornSlot] || player.trade) return;
    // The bag takes the piece before the worn slot is cleared, so it is not lost when there is no
    // room.
    if (!player.bag.add(*player.worn[wornSlot])) return player.notify(kBagFull);
    player.worn[wornSlot] = nullptr;
    outfitChanged(player);
    player.send(GameMessages::bag(player));
}

void discard(Realm& realm, Character& player, int slot) {
    if (!atHand(player, slot)) return;
    // The whole stack goes, whereas sell takes a single piece.
    player.bag.take(slot, player.bag.count(slot));
    bagChanged(realm, player);
}

void showShop(Realm& realm, Character& player, int shop) {
    if (hasShop(realm, shop)) player.send(GameMessages::shopItems(realm.world, shop));
}

void buy(Realm& realm, Character& player, int shop, int position) {
    if (!hasShop(realm, shop) || player.trade) return;
    const std::vector<int>& wares = realm.world.shops[shop].items;
    // The client names a position in this shop's list, not an item id.
    if (position < 0 || position >= std::ssize(wares)) return;
    const ItemKind& item = realm.world.items.at(wares[position]);
    if (player.coins < item.price) return player.notify("You have too few coins.");
    // Both refusals come before the coins are taken, so a failed purchase costs nothing.
    if (!player.bag.add(item)) return player.notify(kBagFull);
    player.coins -= item.price;
    player.notify("Bought: " + item.name);
    bagChanged(realm, player);
}

void sell(Realm& realm, Character& player, int slot) {
    const ItemKind* item = atHand(player, slot);
    if (!item) return;
    // Whole coins, rounded down: a price of 15 pays 7, and a price of 1 pays nothing.
    const int paid = item->price / 2;
    player.bag.take(slot);
    player.coins += paid;
    player.notify("Sold for " + std::to_string(paid) + " coins.");
    bagChanged(realm, player);
}

}  // namespace standin::Items
