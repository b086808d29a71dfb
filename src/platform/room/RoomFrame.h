#pragma once

#include <cstdint>
#include <string>

#include "platform/room/RoomObject.h"

// One message between the client and the room server. docs/room-protocol.md lists the keys of each kind.
struct RoomFrame {
    enum class Kind : std::uint8_t {
        // From the client.
        Hello = 1,
        Login = 2,
        Logout = 3,
        LeaveRoom = 4,
        Request = 5,
        // From the server.
        LoginAccepted = 65,
        LoginRefused = 66,
        LoggedOut = 67,
        RoomJoined = 68,
        JoinRefused = 69,
        Reply = 70,
        UserEntered = 71,
        UserLeft = 72,
        UserVariables = 73,
    };

    static constexpr int kVersion = 1;
    static constexpr int kNoRoom = -1;

    static RoomFrame hello(const std::string& zone);
    static RoomFrame login(const std::string& name, const std::string& password, const std::string& zone,
                           RoomObject params);
    static RoomFrame logout();
    static RoomFrame leaveRoom(int room);
    static RoomFrame request(const std::string& cmd, RoomObject params, int room);

    static RoomFrame loginAccepted(int user);
    static RoomFrame loginRefused(const std::string& reason);
    static RoomFrame loggedOut();
    // `users` holds a userRecord for everybody in the room, the one who joins included.
    static RoomFrame roomJoined(int room, RoomObject variables, RoomArray users);
    static RoomFrame joinRefused(const std::string& reason);
    static RoomFrame reply(const std::string& cmd, RoomObject params);
    static RoomFrame userEntered(int user, RoomObject variables);
    static RoomFrame userLeft(int user);
    static RoomFrame userVariables(int user, RoomObject changed);
    static RoomObject userRecord(int user, RoomObject variables);

    Kind kind = Kind::Hello;
    RoomObject body;
};
