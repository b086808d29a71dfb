#pragma once

#include "standin/play/Realm.h"

// Coming, going and moving. Each way into a map leaves the player loading until he is seen dropping in.
namespace standin::Travel {

void start(Realm& realm, Character& player);
void greetOnGameServer(Realm& realm, Character& player);
void quit(Character& player);

void changeMap(Realm& realm, Character& player, int mapId);
void pushMapChange(Realm& realm, Character& player, int mapId);
void listZones(Realm& realm, const Character& player);
void changeZone(Realm& realm, Character& player, int zone);
void reportPosition(Realm& realm, Character& player, int x, int y);

// Shows a character to those in his place, and them to him.
void appear(Realm& realm, Character& character);
void moveTo(Character& character, int x, int y);
void leave(Character& character);

}  // namespace standin::Travel
