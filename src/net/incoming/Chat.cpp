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

// A banner takes seconds to pass, so a server can send them faster than they leave.
constexpr int kMaxWaitingBanners = 100;

void readMapChat(myReader& in) {
    const std::int16_t id = in.readShort();
    const Ref<Char> own = Char::myChar();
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
    if (GameScr::listInfoServer.size() >= kMaxWaitingBanners) return;
    GameScr::listInfoServer.addElement(makeRef<InfoServer>("Admin: " + msg.reader().readUTF()));
}
