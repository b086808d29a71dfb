#pragma once

#include "standin/play/Realm.h"

// Fight flags, and duels: two opposed flags, and a fight that stops short of death.
namespace standin::Duels {

void chooseFlag(Character& player, int flag);
bool mayFight(const Character& attacker, const Character& victim);

void challenge(Character& player, Character& other);
void accept(Character& player, Character& challenger);
void win(Character& winner);
void end(Character& player);

}  // namespace standin::Duels
