#pragma once

#include "platform/room/RoomFrame.h"
#include "standin/wire/Session.h"

namespace standin {

class Realm;
struct Account;
struct Character;

// One client of the room server: its frames, its login and the character it plays.
class RoomSession : public Session {
public:
    RoomSession(Realm& realm, Link& link);

    std::size_t receive(ByteView bytes) override;
    void closed() override { logOut(); }

    void send(const RoomFrame& frame);

private:
    void handle(const RoomFrame& frame);
    void logIn(const RoomObject& params);
    void logOut();
    void handleAccountRequest(const std::string& command, const RoomObject& params);
    void handlePlayRequest(const std::string& command, const RoomObject& params);
    void select(int characterId);

    Realm& realm_;
    Link& link_;
    const int user_;
    bool greeted_ = false;
    Account* account_ = nullptr;
    Character* player_ = nullptr;
};

}  // namespace standin
