#pragma once

#include "standin/play/Realm.h"

// The three channels. A client shows its own line only when it comes back.
namespace standin::Chat {

void sayOnMap(const Character& speaker, const std::string& text);
void sayToWorld(Realm& realm, const Character& speaker, const std::string& text);
void whisper(Realm& realm, Character& speaker, int receiverId, const std::string& text);

}  // namespace standin::Chat
