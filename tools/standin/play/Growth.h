#pragma once

#include "standin/play/Realm.h"

// Experience, attribute points and skills.
namespace standin::Growth {

void gainExperience(Character& player, int amount);
void spendPoints(Character& player, int attribute, int points);
// Learns a skill, or raises it by a level.
void study(Realm& realm, Character& player, int skillId);

}  // namespace standin::Growth
