#pragma once

#include "standin/play/Realm.h"

// Loot, the bag, equipment and the shop.
namespace standin::Items {

void sendBelongings(const Character& player);
// For whoever has changed a bag: the quest may depend on it.
void bagChanged(Realm& realm, const Character& player);

void dropLoot(Realm& realm, Place& place, const Monster& monster);
void pickUp(Realm& realm, Character& player, int lootId);
void clearOldLoot(Realm& realm);

// Drinks a potion or puts equipment on.
void use(Realm& realm, Character& player, int slot);
void takeOff(Character& player, int wornSlot);
void discard(Realm& realm, Character& player, int slot);

void showShop(Realm& realm, Character& player, int shop);
void buy(Realm& realm, Character& player, int shop, int position);
// Sells one piece, for half its price.
void sell(Realm& realm, Character& player, int slot);

}  // namespace standin::Items
