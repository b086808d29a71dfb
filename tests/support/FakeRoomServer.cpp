/*
 * Replaces the client's way of opening a room connection with one that works on two queues in
 * memory. A link hands the client the queued events one by one and records the frames it sends;
 * the test fills the first queue and empties the second. Both queues live in a shared Wire, so
 * they outlast whichever of server and link goes first.
 */
#include "support/FakeRoomServer.h"

#include <ostream>
#include <utility>

#include "platform/room/RoomClient.h"
#include "ui/RoomCommands.h"

using Event = RoomLink::Event;

class FakeRoomServer::Link final : public RoomLink {
public:
    Link(std::shared_ptr<Wire> wire, bool accepted) : wire_(std::move(wire)), accepted_(accepted) {
        // Replaces the whole queue, so events left over from an earlier connection, or queued
        // before this one opened, never reach the client. The outcome of the attempt comes first.
        wire_->toClient = {Event{accepted ? Event::Kind::Opened : Event::Kind::Refused}};
    }

    void send(const RoomFrame& frame) override {
        // Frames sent over a refused connection vanish, as nobody would receive them.
        if (accepted_ && frame.kind != RoomFrame::Kind::Hello) wire_->toServer.push_back(frame);
    }

    std::optional<Event> poll() override {
        if (wire_->toClient.empty()) return std::nullopt;
        Event event = std::move(wire_->toClient.front());
        wire_->toClient.pop_front();
        return event;
    }

private:
    std::shared_ptr<Wire> wire_;
    bool accepted_;
};

FakeRoomServer::FakeRoomServer() {
    // The hook captures this object, so only one such server can be in place at a time: a second
    // one would take over the hook.
    RoomClient::openLink = [this] {
        ++connectionAttempts;
        return std::make_unique<Link>(wire_, acceptsConnections);
    };
}

FakeRoomServer::~FakeRoomServer() {
    // Without this the hook would go on pointing at a destroyed object.
    RoomClient::openLink = nullptr;
}

std::vector<RoomFrame> FakeRoomServer::take() {
    return std::exchange(wire_->toServer, {});
}

// Empties the record whatever the kind. To look at two kinds from the same frames, call take()
// once and sort them out yourself.
std::vector<RoomObject> FakeRoomServer::take(RoomFrame::Kind kind) {
    std::vector<RoomObject> bodies;
    for (const RoomFrame& frame : take()) {
        if (frame.kind == kind) bodies.push_back(frame.body);
    }
    return bodies;
}

std::vector<RoomObject> FakeRoomServer::takeRequests(const std::string& operation) {
    std::vector<RoomObject> requests;
    for (const RoomObject& body : take(RoomFrame::Kind::Request)) {
        const RoomObject& params = body.getObject("params");
        if (params.getText("command") == operation) requests.push_back(params);
    }
    return requests;
}

std::vector<std::string> FakeRoomServer::takeMapChatLines() {
    std::vector<std::string> lines;
    for (const RoomObject& sent : takeRequests(RoomCommands::CHAT_MAP)) lines.push_back(sent.getText("message_chat"));
    return lines;
}

void FakeRoomServer::send(RoomFrame frame) {
    // Only queues the frame; the client gets it when it polls the link.
    wire_->toClient.push_back({Event::Kind::Frame, std::move(frame)});
}

void FakeRoomServer::reply(const std::string& cmd, RoomObject params) {
    send(RoomFrame::reply(cmd, std::move(params)));
}

void FakeRoomServer::acceptLogin() {
    send(RoomFrame::loginAccepted(kOwnUser));
}

void FakeRoomServer::joinMap(RoomObject ownVariables, int mapId, int tileId) {
    // The map's id doubles as the room's id. The user record carries the id that acceptLogin()
    // announced, by which the client can tell its own character.
    send(RoomFrame::roomJoined(mapId, RoomObject().putInt("id_map", mapId).putInt("id_tile", tileId),
                               {RoomFrame::userRecord(kOwnUser, std::move(ownVariables))}));
}

void FakeRoomServer::dropConnection() {
    wire_->toClient.push_back({Event::Kind::Closed});
}

RoomObject FakeRoomServer::player(int charId, const std::string& name, int x, int y) {
    return RoomObject()
        .putInt("id_char", charId)
        .putText("charname", name)
        .putInt("HP", 100)
        .putInt("MP", 50)
        .putText("part_info", "6,7,8")
        .putInt("x_position", x)
        .putInt("y_position", y);
}

// GoogleTest finds this by its name and argument type, and failed comparisons then show the object
// as JSON.
void PrintTo(const RoomObject& object, std::ostream* out) {
    *out << toJson(object);
}
