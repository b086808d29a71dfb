/*
 * Turns chat messages from the server into calls on the chat displays: a leading byte picks map,
 * world or friend chat, and an unknown byte is dropped. Server announcements carry no such byte
 * and are queued as notices with an "Admin: " prefix.
 */
#include "core/Types.h"
#include "game/GameScr.h"
#include "net/Message.h"
#include "net/effects/ChatEffects.h"
#include "net/incoming/Incoming.h"
#include "ui/notice/InfoServer.h"
#include "windows/chat/ChatPrivate.h"
#include "windows/chat/ChatWorld.h"
#include "world/character/Char.h"

namespace {

void readMapChat(myReader& in) {
    const std::int16_t id = in.readShort();
    const Ref<Char> own = Char::myChar();
    // The own character is matched by id first, so the map is searched just for others.
    ChatEffects::showMapChat(id == own->charID ? own : GameScr::findCharInMap(id), in.readUTF());
}

}  // namespace

void Incoming::onChat(Message& msg) {
    switch (msg.reader().readByte()) {
        case Type_Chat::CHAT_MAP: readMapChat(msg.reader()); break;
        case Type_Chat::CHAT_WORLD: ChatWorld::ChatWorldd(msg); break;
        case Type_Chat::CHAT_FRIEND: ChatPrivate::ChatFriend(msg); break;
        default: break;
    }
}

void Incoming::onServerChat(Message& msg) {
    InfoServer::enqueue(makeRef<InfoServer>("Admin: " + msg.reader().readUTF()));
}
