#pragma once

#include "standin/play/Realm.h"

// Friendship, which is always mutual.
namespace standin::Friends {

void ask(Character& player, Character& other);
void accept(Character& player, Character& asker);
void remove(Realm& realm, Character& player, int friendId);

}  // namespace standin::Friends
