#pragma once

#include "standin/play/Realm.h"

// Blows, deaths and returns. Cooldowns and reach are left to the client.
namespace standin::Combat {

void attackMonster(Realm& realm, Character& attacker, int skillId, int monsterId);
void attackPlayer(Realm& realm, Character& attacker, int skillId, int victimId);
void revive(Realm& realm, Character& player, bool onTheSpot);

// Brings a newcomer's monsters up to date; much can happen while he loads.
void showMonsters(Realm& realm, const Character& player);
// Monsters strike and return, and characters recover.
void update(Realm& realm);

}  // namespace standin::Combat
