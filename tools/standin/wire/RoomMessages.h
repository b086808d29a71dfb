/*
 * Declares the builders of room frames, which leave it to the caller to choose who receives each
 * frame and to send it.
 */
#pragma once

#include "platform/room/RoomFrame.h"
#include "standin/play/Realm.h"

// What the room server says. docs/room-protocol.md lists the keys.
namespace standin::RoomMessages {

RoomFrame characterList(const Account& account);
RoomFrame creationStatus(bool created);

// The player's place must be set, but the player must not yet be among those present there.
RoomFrame roomJoined(const Character& player);
RoomFrame monsters(const Place& place);
RoomFrame entered(const Character& character);
RoomFrame moved(const Character& character);
RoomFrame said(const Character& speaker, const std::string& text);

RoomFrame vitals(const Character& player);
RoomFrame experienceGained(const Character& player, int amount);
RoomFrame levelUp(const Character& player);
// For both kinds of hit, take the damage off before the call, since the remaining health is read
// from the one struck.
RoomFrame monsterHit(const Character& attacker, const Monster& monster, int damage);
RoomFrame hitByMonster(const Monster& monster, const Character& victim, int damage);
RoomFrame died(const Character& character);
RoomFrame dropped(const Loot& loot);
RoomFrame pickedUp(const Loot& loot, const Character& picker);

RoomFrame itemKinds(const World& world);
RoomFrame skills(const World& world);

}  // namespace standin::RoomMessages
