#pragma once

#include "platform/room/RoomObject.h"
#include "standin/play/Realm.h"

// Logins and new characters.
namespace standin::Accounts {

// Null when refused. Guests and social accounts come into being at their first login.
Account* logIn(Realm& realm, const RoomObject& params);
bool createCharacter(Realm& realm, Account& account, const RoomObject& params);

}  // namespace standin::Accounts
