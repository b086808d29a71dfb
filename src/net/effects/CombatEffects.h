#pragma once

#include <cstdint>
#include <optional>

#include "core/Ref.h"

class Char;

// What either server's reports of fights do to the world. Somebody who is not on the map is skipped.
namespace CombatEffects {

struct MonsterHit {
    int attackerId = 0;
    int mobId = 0;
    int hp = 0;
    int damage = 0;
    // What the attacker has left, if the report tells.
    std::optional<int> mana{};
};

// A character of the map, or the own one for its own id; else empty, so that the own character never takes on
// the blow, mana or hit points of a player who is not here.
Ref<Char> findCharacter(int id);

void monsterHitsCharacter(int mobId, int victimId, int hp, int damage);
// The monster takes the hit even when the attacker is unknown.
void characterHitsMonster(const MonsterHit& hit);
void characterHitsCharacter(const Ref<Char>& attacker, int victimId, int hp, int damage);

// The own character's death also closes its windows.
void characterDies(int id);
void monsterDies(int mobId);

void showExperience(int id, std::int64_t amount);
// A rise from a known level comes with a sound and an effect.
void setLevel(const Ref<Char>& character, int level);

}  // namespace CombatEffects
