#pragma once

#include "standin/play/Realm.h"

// Parties, whose members share experience and quest kills.
namespace standin::Parties {

void invite(Realm& realm, Character& player, Character& other);
void accept(Realm& realm, Character& player, Character& inviter);
void leave(Character& player);
void kick(const Character& leader, Character& member);
void disband(const Character& leader);

// He and the members he sees, the leader first.
std::vector<Character*> nearby(Character& player);
// Brings the list of everybody in his party up to date.
void sendMembers(const Character& player);

}  // namespace standin::Parties
