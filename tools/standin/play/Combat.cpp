/*
 * Resolves blows between characters and monsters and runs the monsters' clock. A character's
 * attack goes through cast, which takes the mana, then rollDamage, and ends in hit for a monster
 * or wound for a character. Monsters act only when update is called: actsAt holds the time of a
 * monster's next turn while it lives and of its return while it is dead. Characters have a similar
 * clock in recoversAt, which each wound pushes back.
 */
#include "standin/play/Combat.h"

#include <algorithm>
#include <cstdlib>

#include "standin/play/Duels.h"
#include "standin/play/Growth.h"
#include "standin/play/Items.h"
#include "standin/play/Parties.h"
#include "standin/play/Quests.h"
#include "standin/play/Trades.h"
#include "standin/play/Travel.h"
#include "standin/wire/GameMessages.h"
#include "standin/wire/RoomMessages.h"

namespace standin::Combat {
namespace {

constexpr int kFirstStrikeDelay = 700;
constexpr int kStrikePeriod = 1800;
// The client takes a monster back only once its corpse has flown off the screen.
constexpr int kReturnDelay = 9000;
constexpr int kRestAfterBlow = 5000;
constexpr int kRecoveryPeriod = 2000;
constexpr int kRecoveryPercent = 6;
// The client names this price in its question.
constexpr int kRevivalPrice = 10;

constexpr int kNoticeDistance = 50;
constexpr int kMonsterReach = 220;
constexpr int kSameLevelHeight = 60;
constexpr int kMissPercent = 12;

bool isWithin(const Monster& monster, const Character& character, int dx, int dy) {
    return std::abs(monster.x - character.x) <= dx && std::abs(monster.y - character.y) <= dy;
}

int vary(Realm& realm, int damage) {
    // The integer division drops the fraction: a damage of 50 with a roll of 85 becomes 42.
    return damage * realm.roll(85, 115) / 100;
}

// Takes the mana; null if the skill is unknown to him or too dear.
const Skill* cast(Realm& realm, Character& caster, int skillId) {
    // The contains test must come first, because the map's operator[] below would otherwise teach
    // him the skill at level 0.
    if (!caster.isAlive() || !caster.skillLevels.contains(skillId)) return nullptr;
    const Skill& skill = realm.world.skills[skillId];
    const int cost = skill.levels[caster.skillLevels[skillId]].mana;
    if (cost > caster.mana) return nullptr;
    caster.mana -= cost;
    if (cost > 0) caster.send(RoomMessages::vitals(caster));
    return &skill;
}

int rollDamage(Realm& realm, const Character& attacker, const Skill& skill) {
    // Speed makes misses rarer: the chance is 12 less the attacker's speed, so a speed of 5 leaves
    // 7. A miss is reported as damage 0.
    if (realm.chance(kMissPercent - attacker.total(kSpeed))) return 0;
    const int power = attacker.total(skill.magic ? kMagic : kAttack);
    const int damage = vary(realm, power + skill.levels[attacker.skillLevels.at(skill.id)].damage);
    return realm.chance(attacker.total(kCritical)) ? 2 * damage : damage;
}

// Returns what got through his armour.
int wound(Realm& realm, Character& victim, int damage, bool magic, int leastHealth) {
    // At least 1 gets through, however strong the armour: a blow of 10 against an armour of 25
    // still takes 1.
    const int taken = std::max(1, damage - victim.total(magic ? kWard : kArmour));
    // leastHealth is the floor that a blow cannot break. With 5 health, 8 taken and a floor of 1,
    // the victim is left with 1, yet the full 8 is returned for display.
    victim.health = std::max(leastHealth, victim.health - taken);
    victim.recoversAt = realm.now() + kRestAfterBlow;
    return taken;
}

void die(Character& victim) {
    // An open trade or duel would otherwise go on with a dead partner. Both calls come for any
    // victim, so each has to accept one who is in neither.
    Trades::cancel(victim);
    Duels::end(victim);
    victim.place->send(RoomMessages::died(victim));
    victim.notify("You fell. Press attack to get up.");
}

void provoke(Realm& realm, Monster& monster, Character& by) {
    // The first attacker keeps the monster's attention until updateMonster drops him as a target;
    // later blows neither redirect it nor reset its clock. The companion is passed over, so her
    // blows draw no revenge.
    if (monster.target || by.isCompanion) return;
    monster.target = &by;
    monster.actsAt = realm.now() + kFirstStrikeDelay;
}

void kill(Realm& realm, Character& killer, Monster& monster) {
    // Without this the monster would come back still hunting its old target.
    monster.target = nullptr;
    monster.actsAt = realm.now() + kReturnDelay;
    killer.place->send(GameMessages::monsterDied(monster));
    // Each living member nearby gets the full experience and a counted kill; nothing is divided by
    // the size of the party.
    for (Character* member : Parties::nearby(killer)) {
        if (member->isCompanion || !member->isAlive()) continue;
        Growth::gainExperience(*member, monster.kind->experience);
        Quests::countKill(realm, *member, monster.kind->id);
    }
    Items::dropLoot(realm, *killer.place, monster);
}

void hit(Realm& realm, Character& attacker, const Skill& skill, Monster& monster) {
    const int damage = rollDamage(realm, attacker, skill);
    monster.health = std::max(0, monster.health - damage);
    attacker.send(RoomMessages::monsterHit(attacker, monster, damage));
    // Only the game server's form plays the attacker's animation.
    attacker.place->send(GameMessages::monsterHit(attacker, skill, monster, damage), &attacker);
    // A blow that missed provokes as well, since only the monster's survival is asked here.
    if (monster.isAlive()) return provoke(realm, monster, attacker);
    kill(realm, attacker, monster);
}

bool canReach(const Place& place, const Monster& monster, const Character& target) {
    // The target pointer outlasts a change of map, so presence and place are checked before the
    // coordinates, which mean nothing across two maps.
    return target.isPresent() && target.place == &place && target.isAlive() &&
           isWithin(monster, target, kMonsterReach, kMonsterReach);
}

void strike(Realm& realm, const Place& place, Monster& monster) {
    Character& victim = *monster.target;
    monster.actsAt = realm.now() + kStrikePeriod;
    const int damage = wound(realm, victim, vary(realm, monster.kind->damage), monster.kind->magic, 0);
    place.send(RoomMessages::hitByMonster(monster, victim, damage));
    if (!victim.isAlive()) die(victim);
}

void updateMonster(Realm& realm, const Place& place, Monster& monster) {
    // One clock serves both states: a dead monster whose time has come returns with full health,
    // and a living one takes its turn. After a return the clock is already past, so the next
    // update lets it look for a target.
    if (realm.now() < monster.actsAt) return;
    if (!monster.isAlive()) {
        monster.health = monster.kind->health;
        return place.send(GameMessages::monsterReturned(monster));
    }
    // Losing the target does not end the turn: a fierce monster goes on to look for another one
    // below.
    if (monster.target && !canReach(place, monster, *monster.target)) monster.target = nullptr;
    // A monster whose kind does no damage keeps its target but never strikes.
    if (monster.target && monster.kind->damage > 0) return strike(realm, place, monster);
    if (!monster.kind->fierce) return;
    for (Character* passer : place.present) {
        if (passer->isAlive() && isWithin(monster, *passer, kNoticeDistance, kSameLevelHeight)) {
            // The first passer who can be provoked becomes the target, because provoke ignores the
            // rest once one is set.
            provoke(realm, monster, *passer);
        }
    }
}

void recover(Realm& realm, Character& character) {
    if (realm.now() < character.recoversAt || !character.isAlive()) return;
    // The clock moves on even when there is nothing to restore, so the totals are worked out once
    // per period and not at each update.
    character.recoversAt = realm.now() + kRecoveryPeriod;
    const int maxHealth = character.total(kHealth), maxMana = character.total(kMana);
    if (character.health == maxHealth && character.mana == maxMana) return;
    // The shares are rounded down: a maximum of 120 gives 7 each time.
    character.restore(maxHealth * kRecoveryPercent / 100, maxMana * kRecoveryPercent / 100);
    character.send(RoomMessages::vitals(character));
    character.place->send(GameMessages::playerInfo(character), &character);
}

}  // namespace

void attackMonster(Realm& realm, Character& attacker, int skillId, int monsterId) {
    Monster* aim = attacker.place->monster(monsterId);
    if (!aim || !aim->isAlive()) return;
    // Comes after the check of the aim, so a blow at a monster that is gone or dead costs no mana.
    // The mana is paid once, however many monsters the splash reaches.
    const Skill* skill = cast(realm, attacker, skillId);
    if (!skill) return;
    for (Monster& other : attacker.place->monsters) {
        // Splash hits only monsters at exactly the same height as the aim and nearer than its
        // range: with a splash of 80, one 79 away is hit and one 80 away is not.
        const bool splashed = &other != aim && other.y == aim->y && std::abs(other.x - aim->x) < skill->splash;
        if (splashed && other.isAlive()) hit(realm, attacker, *skill, other);
    }
    // Last, because the client turns its focus to each monster that is hit.
    hit(realm, attacker, *skill, *aim);
}

void attackPlayer(Realm& realm, Character& attacker, int skillId, int victimId) {
    Character* victim = realm.withId(victimId);
    if (!victim || !victim->isAlive() || !Duels::mayFight(attacker, *victim)) return;
    const Skill* skill = cast(realm, attacker, skillId);
    if (!skill) return;
    const bool duelling = attacker.opponent == victim;
    // In a duel, and against the companion, health stops at 1, so die is never reached for them.
    // For a duel that 1 is also the sign of defeat, tested below.
    const int leastHealth = duelling || victim->isCompanion ? 1 : 0;
    const int damage = wound(realm, *victim, rollDamage(realm, attacker, *skill), skill->magic, leastHealth);
    attacker.place->send(GameMessages::playerHit(attacker, *skill, *victim, damage));
    if (!victim->isAlive()) return die(*victim);
    if (duelling && victim->health == leastHealth) Duels::win(attacker);
}

void revive(Realm& realm, Character& player, bool onTheSpot) {
    if (player.isAlive()) return;
    player.restoreFully();
    player.send(GameMessages::revived(player, false));
    // Rising on the spot is paid for, and the way to the village is free. A player with 9 coins
    // who asks for the former is sent home and keeps them.
    if (!onTheSpot || player.coins < kRevivalPrice) return Travel::changeMap(realm, player, realm.village().map->id);
    player.coins -= kRevivalPrice;
    player.send(GameMessages::bag(player));
    player.place->send(GameMessages::revived(player, true), &player);
}

void showMonsters(Realm& realm, const Character& player) {
    for (Monster& monster : player.place->monsters) {
        if (monster.isAlive()) {
            player.send(GameMessages::monsterReturned(monster));
            player.send(GameMessages::monsterInfo(monster));
        } else {
            player.send(GameMessages::monsterDied(monster));
            // The newcomer's client has only now been told of this death, so the return is put off
            // by the full delay again. That holds for everyone on the map.
            monster.actsAt = realm.now() + kReturnDelay;
        }
    }
}

void update(Realm& realm) {
    for (Place& place : realm.places) {
        // Monsters go before recovery, so a character struck in this pass has his rest restarted
        // before recover looks at him.
        for (Monster& monster : place.monsters) updateMonster(realm, place, monster);
        for (Character* character : place.present) recover(realm, *character);
    }
}

}  // namespace standin::Combat
