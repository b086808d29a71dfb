#pragma once

#include "standin/wire/Packet.h"

namespace standin {

class Realm;
struct Character;

// Decodes the game server's requests and hands each to its topic.
namespace GameRequests {

bool isKnown(Op op);
void handle(Realm& realm, Character& player, Op op, PacketReader& in);

}  // namespace GameRequests
}  // namespace standin
