#pragma once

#include "standin/play/Realm.h"

// The character that the servers play, so that one person can try what takes two. She accepts every invitation,
// follows her party's leader and fights at his side, and otherwise waits in the village.
namespace standin::Companion {

void create(Realm& realm);
void greet(Realm& realm, const Character& newcomer);
// Answers a private line with her next tip.
void answer(Realm& realm, const Character& player);
void update(Realm& realm);

}  // namespace standin::Companion
