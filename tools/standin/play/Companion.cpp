/*
 * Plays one character by a simple order of priorities. update lets her stand still during a trade,
 * puts a duel before her party and sends her home when she has neither; the chosen routine returns
 * the pause until her next turn. Her spoken lines are scheduled with realm.after instead and do
 * not wait for that turn. create must run first, because the other functions follow
 * realm.companion.self without a null check.
 */
#include "standin/play/Companion.h"

#include <cstdlib>

#include "standin/play/Chat.h"
#include "standin/play/Combat.h"
#include "standin/play/Travel.h"

namespace standin::Companion {
namespace {

constexpr int kBasicSkill = 0;
constexpr int kThinkPeriod = 300;
constexpr int kStrikePeriod = 1500;
constexpr int kTalkDelay = 1200;
constexpr int kFollowDistance = 45;

void goTo(Realm& realm, Character& self, Place& place, int x) {
    // Must come before place is overwritten, while she still points to the map she is leaving.
    Travel::leave(self);
    self.place = &place;
    self.x = x;
    self.y = place.map->floor;
    Travel::appear(realm, self);
}

// She keeps to the floor. Returns whether she was near already.
bool stayNear(Character& self, int x) {
    // She tolerates twice the distance that she moves to, so small steps of the other do not make
    // her shuffle. At 0 with the other at 200 she moves to 155; at 90 apart she stays where she
    // is.
    if (std::abs(x - self.x) <= 2 * kFollowDistance) return true;
    Travel::moveTo(self, x + (self.x < x ? -kFollowDistance : kFollowDistance), self.y);
    return false;
}

// Each of these three returns the time until her next move.
int duel(Realm& realm, Character& self) {
    // An approach takes up this turn, so the blow falls on a later one, when she is found near.
    if (!stayNear(self, self.opponent->x)) return kThinkPeriod;
    Combat::attackPlayer(realm, self, kBasicSkill, self.opponent->id);
    return kStrikePeriod;
}

int accompany(Realm& realm, Character& self, const Character& leader) {
    if (!leader.isPresent()) return kThinkPeriod;
    // She arrives 45 from the leader, within the 90 that stayNear accepts, so she can join the
    // fight in the same turn.
    if (self.place != leader.place) goTo(realm, self, *leader.place, leader.x - kFollowDistance);
    if (!stayNear(self, leader.x)) return kThinkPeriod;
    for (const Monster& monster : self.place->monsters) {
        // Only monsters that hunt the leader are attacked, so she starts no fight herself.
        if (monster.target != &leader) continue;
        Combat::attackMonster(realm, self, kBasicSkill, monster.id);
        return kStrikePeriod;
    }
    return kThinkPeriod;
}

int waitAtHome(Realm& realm, Character& self) {
    const int homeX = realm.world.companion.x;
    if (!self.isPresent() || self.place != &realm.village()) goTo(realm, self, realm.village(), homeX);
    if (self.x != homeX) Travel::moveTo(self, homeX, self.y);
    return kThinkPeriod;
}

}  // namespace

void create(Realm& realm) {
    const CompanionRole& role = realm.world.companion;
    Character& self = realm.addCharacter(role.name, role.look);
    self.isCompanion = true;
    self.user = realm.nextId();
    self.level = role.level;
    // Follows the level, because the maximum of health and mana grows with it.
    self.restoreFully();
    // The constructor filled the bag with the starting items that the rules give to everyone; she
    // is to hold her gift alone, and one item fits in an empty bag.
    self.bag = {};
    static_cast<void>(self.bag.add(realm.world.items.at(role.gift)));
    realm.companion.self = &self;
    waitAtHome(realm, self);
}

void greet(Realm& realm, const Character& newcomer) {
    // The references are used after the delay, which works only because the realm and its
    // characters outlive it. Whether she sees the newcomer is asked at that moment, as he may have
    // left by then.
    realm.after(kTalkDelay, [&realm, &newcomer] {
        const Character& self = *realm.companion.self;
        if (self.sees(newcomer)) Chat::sayOnMap(self, realm.world.companion.greeting);
    });
}

void answer(Realm& realm, const Character& player) {
    realm.after(kTalkDelay, [&realm, &player] {
        const std::vector<std::string>& tips = realm.world.companion.tips;
        // The tips go round for all players together: with three of them, the fourth answer is the
        // first tip again. The list must not be empty, since the remainder by 0 is undefined.
        Chat::whisper(realm, *realm.companion.self, player.id, tips[realm.companion.tipsGiven++ % tips.size()]);
    });
}

void update(Realm& realm) {
    Character& self = *realm.companion.self;
    if (realm.now() < realm.companion.actsAt || self.trade) return;
    const int pause = self.opponent ? duel(realm, self)
                      : self.party  ? accompany(realm, self, *self.party->members.front())
                                    : waitAtHome(realm, self);
    realm.companion.actsAt = realm.now() + pause;
}

}  // namespace standin::Companion
