#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/Settings.h"
#include "platform/room/RoomLink.h"

struct RoomUser {
    bool isMe = false;
    RoomObject variables;
};

struct Room {
    int id = RoomFrame::kNoRoom;
    RoomObject variables;
};

// The client of a room server, for one thread. Events wait until processEvents hands them to the handlers.
class RoomClient {
public:
    // What one call of processEvents may spend, so that a flood cannot stall the picture.
    static constexpr int kMaxEventsPerCall = 256, kMaxMillisecondsPerCall = 8;
    // What is remembered of a server's word; the rest is ignored.
    static constexpr std::size_t kMaxUsers = 512, kMaxVariables = 32, kMaxVariableSize = 1024;

    // Any may be left empty.
    struct Handlers {
        std::function<void(bool success)> connection;
        std::function<void()> connectionLost, login, loginError, logout, roomJoined, roomJoinError;
        std::function<void(const std::string& cmd, const RoomObject& params)> extensionResponse;
        std::function<void(const RoomUser&user)> userEntered, userLeft, userVariablesChanged;
    };

    // When set, it opens the links in place of TCP.
    static inline std::function<std::unique_ptr<RoomLink>()> openLink;

    RoomClient(Endpoint server, std::string zone, Handlers handlers);

    // Does nothing while connected or connecting.
    void connect();
    // As of the last event handled.
    bool isConnected() const { return connected_; }
    // A failure in a handler ends only that event.
    void processEvents();

    // A request waits while connecting, and is dropped without a connection. One that breaks a limit throws RoomError.
    void login(const std::string& name, const std::string& password, const std::string& zone, RoomObject params);
    // Until the next login is accepted, what the server still sends for the session that ended (replies, the room,
    // its users) is dropped: it was on its way before the server read the logout. An answer to the logout that comes
    // after that acceptance is dropped too.
    void logout();
    void leaveRoom();
    void sendExtension(const std::string& cmd, RoomObject params, const Room& room);

    // It stays after the room is left, until the session ends.
    const Room& lastJoinedRoom() const { return room_; }
    const RoomUser& mySelf() const { return self_; }

private:
    void send(const RoomFrame& frame);
    void handle(const RoomLink::Event& event);
    void handleFrame(const RoomFrame& frame);
    void loggedOut();
    void joinRoom(const RoomObject& body);
    void removeUser(int id);
    const RoomUser* updateUser(const RoomObject& record);
    void forgetSession();

    Endpoint server_;
    std::string zone_;
    Handlers handlers_;
    std::unique_ptr<RoomLink> link_;
    bool connected_ = false;
    bool loggedOut_ = false;
    int unansweredLogouts_ = 0;

    std::optional<int> selfId_;
    RoomUser self_{true, {}};
    std::map<int, RoomUser> others_;
    Room room_;
};
