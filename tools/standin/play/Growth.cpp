/*
 * Raises a character by experience, points and skills, and sends the client the new figures after
 * each change. Levels gained in gainExperience bring the free points that spendPoints uses up,
 * whereas study asks only for a character level and costs no points.
 */
#include "standin/play/Growth.h"

#include "standin/wire/GameMessages.h"
#include "standin/wire/RoomMessages.h"

namespace standin::Growth {
namespace {

constexpr int kTopLevel = 99;

}  // namespace

void gainExperience(Character& player, int amount) {
    if (player.level == kTopLevel) return;
    const int oldLevel = player.level;
    player.experience += amount;
    // One gain can bring several levels. With 100 experience per level, a newcomer with 350 pays
    // 100 for level 2 and 200 for level 3 and keeps 50. The price depends on the current level, so
    // it is subtracted before the level rises.
    while (player.experience >= player.experienceNeeded() && player.level < kTopLevel) {
        player.experience -= player.experienceNeeded();
        player.freePoints += player.rules.pointsPerLevel;
        ++player.level;
        player.restoreFully();
    }
    player.send(RoomMessages::experienceGained(player, amount));
    // A client celebrates a new level only when these two bring it the news.
    player.send(RoomMessages::vitals(player));
    if (player.level == oldLevel) return;
    player.place->send(GameMessages::playerInfo(player), &player);
    player.send(RoomMessages::levelUp(player));
    player.send(GameMessages::profile(player));
    player.notify("Level " + std::to_string(player.level) + "! You have points to spend.");
}

void spendPoints(Character& player, int attribute, int points) {
    // A negative number of points would pass the next check and add to the free points, so it is
    // refused here.
    if (attribute < 0 || attribute >= kAttributeCount || points < 1) return;
    if (points > player.freePoints) return player.notify("You have too few points.");
    player.freePoints -= points;
    player.spentPoints[attribute] += points;
    player.send(GameMessages::profile(player));
}

void study(Realm& realm, Character& player, int skillId) {
    if (skillId < 0 || skillId >= std::ssize(realm.world.skills)) return;
    const Skill& skill = realm.world.skills[skillId];
    // A new skill starts at level 0 and a known one goes up by one. A skill with three levels ends
    // at 2, because a next of 3 is turned away below.
    const int next = player.skillLevels.contains(skillId) ? player.skillLevels[skillId] + 1 : 0;
    if (next >= std::ssize(skill.levels)) return;
    const int needed = skill.levels[next].characterLevel;
    if (player.level < needed) return player.notify("You need level " + std::to_string(needed) + ".");
    player.skillLevels[skillId] = next;
    player.send(GameMessages::studiedSkills(player));
}

}  // namespace standin::Growth
