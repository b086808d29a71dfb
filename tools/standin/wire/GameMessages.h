#pragma once

#include "standin/play/Realm.h"
#include "standin/wire/Packet.h"

namespace standin {

// The first byte of the messages that come in families, in both directions.
enum class Channel { Map, World, Private };
enum class FriendStep { Ask, Accept, Remove, List };
enum class PartyStep { Invite, Accept, Leave, Kick = 4, Members = 6, Disband = 8 };
enum class TradeStep { Invite, Accept, Move, Propose, Cancel, Finish, Lock };

// What the game server says, but for quests (QuestMessages) and the steps of an invitation or a trade.
namespace GameMessages {

Packet itemKinds(const World& world);
Packet skills(const World& world);
Packet mapNames(const World& world);
Packet villagerKinds(const World& world);
Packet shopTabs(const World& world);
Packet shopItems(const World& world, int shop);
// One transparent pixel. The client has every picture in its pack, but waits long for one it has asked for.
Packet blankImage(int id, bool ofMonster);

Packet profile(const Character& player);
Packet studiedSkills(const Character& player);
Packet bag(const Character& player);
Packet worn(const Character& character);
Packet restored(const Character& character, Attribute healthOrMana, int gain);
Packet playerInfo(const Character& character);
Packet flag(const Character& character);
Packet friendList(const Character& player);

Packet mapChange(const Character& player);
Packet villagers(const Map& map);
Packet monsterInfo(const Monster& monster);
Packet monsterDied(const Monster& monster);
Packet monsterReturned(const Monster& monster);
Packet lootGone(const Loot& loot);

Packet monsterHit(const Character& attacker, const Skill& skill, const Monster& monster, int damage);
Packet playerHit(const Character& attacker, const Skill& skill, const Character& victim, int damage);
Packet revived(const Character& character, bool forOthers);

Packet notice(const std::string& text);

}  // namespace GameMessages
}  // namespace standin
