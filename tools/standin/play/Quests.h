#pragma once

#include "standin/play/Realm.h"

// The chain of quests. A quest's id is its position in the chain.
namespace standin::Quests {

void sendLists(Realm& realm, const Character& player);
void sendListsToRoom(Realm& realm, const Character& player);

void accept(Realm& realm, Character& player, int questId);
void countKill(Realm& realm, Character& player, int monsterKind);
void handIn(Realm& realm, Character& player, int questId);

}  // namespace standin::Quests
