/*
 * Builds each kind of frame with the keys its receiver looks up, so a key or number type changed
 * here must change in the reader too; RoomClient reads the server's kinds. No limit is checked at
 * this point: an overlong text or deep nesting comes to light when RoomCodec encodes the frame.
 */
#include "platform/room/RoomFrame.h"

RoomFrame RoomFrame::hello(const std::string& zone) {
    // The put calls return a reference to the temporary, from which the body is copied before the
    // temporary ends.
    return {Kind::Hello, RoomObject().putInt("version", kVersion).putText("zone", zone)};
}

RoomFrame RoomFrame::login(const std::string& name, const std::string& password, const std::string& zone,
                           RoomObject params) {
    RoomObject body;
    body.putText("name", name).putText("password", password).putText("zone", zone);
    return {Kind::Login, body.putObject("params", std::move(params))};
}

RoomFrame RoomFrame::logout() {
    return {Kind::Logout, {}};
}

RoomFrame RoomFrame::leaveRoom(int room) {
    // Carries RoomFrame::kNoRoom, -1, when RoomClient has joined no room in this session.
    return {Kind::LeaveRoom, RoomObject().putInt("room", room)};
}

RoomFrame RoomFrame::request(const std::string& cmd, RoomObject params, int room) {
    return {Kind::Request,
            RoomObject().putText("cmd", cmd).putObject("params", std::move(params)).putInt("room", room)};
}

RoomFrame RoomFrame::loginAccepted(int user) {
    return {Kind::LoginAccepted, RoomObject().putInt("user", user)};
}

RoomFrame RoomFrame::loginRefused(const std::string& reason) {
    return {Kind::LoginRefused, RoomObject().putText("reason", reason)};
}

RoomFrame RoomFrame::loggedOut() {
    return {Kind::LoggedOut, {}};
}

RoomFrame RoomFrame::roomJoined(int room, RoomObject variables, RoomArray users) {
    RoomObject body;
    body.putInt("room", room).putObject("vars", std::move(variables)).putArray("users", std::move(users));
    return {Kind::RoomJoined, std::move(body)};
}

RoomFrame RoomFrame::joinRefused(const std::string& reason) {
    return {Kind::JoinRefused, RoomObject().putText("reason", reason)};
}

RoomFrame RoomFrame::reply(const std::string& cmd, RoomObject params) {
    return {Kind::Reply, RoomObject().putText("cmd", cmd).putObject("params", std::move(params))};
}

RoomFrame RoomFrame::userEntered(int user, RoomObject variables) {
    return {Kind::UserEntered, userRecord(user, std::move(variables))};
}

RoomFrame RoomFrame::userLeft(int user) {
    return {Kind::UserLeft, RoomObject().putInt("user", user)};
}

// Names left out keep their values, since RoomClient merges the record into what it knows.
RoomFrame RoomFrame::userVariables(int user, RoomObject changed) {
    return {Kind::UserVariables, userRecord(user, std::move(changed))};
}

// Shared by UserEntered, UserVariables and the user list of RoomJoined, which lets RoomClient read
// all three with updateUser.
RoomObject RoomFrame::userRecord(int user, RoomObject variables) {
    return RoomObject().putInt("user", user).putObject("vars", std::move(variables));
}
