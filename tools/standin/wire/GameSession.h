#pragma once

#include "standin/wire/Packet.h"
#include "standin/wire/Session.h"

namespace standin {

class Realm;
struct Character;

// One client of the game server: the key, the framing, and the character it has named as its own.
class GameSession : public Session {
public:
    GameSession(Realm& realm, Link& link) : realm_(realm), link_(link) {}

    std::size_t receive(ByteView bytes) override;
    void closed() override { unbind(); }

    void send(const Packet& packet);
    void unbind();

private:
    void sendKey(ByteView request);
    void handle(Op op, PacketReader in);
    void bind(int characterId);

    Realm& realm_;
    Link& link_;
    bool keyed_ = false;
    std::size_t received_ = 0;
    std::size_t sent_ = 0;
    Character* player_ = nullptr;
};

}  // namespace standin
