#pragma once

#include <deque>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/room/RoomLink.h"

// Takes the place of the room server's socket for as long as it lives; no thread is involved.
// It answers nothing by itself. What it sends is handled in the client's next frame.
class FakeRoomServer {
public:
    // The id by which it names the client's own user.
    static constexpr int kOwnUser = 1;

    FakeRoomServer();
    FakeRoomServer(const FakeRoomServer&) = delete;
    FakeRoomServer& operator=(const FakeRoomServer&) = delete;
    ~FakeRoomServer();

    // The client's frames since the last take, oldest first, without the greeting.
    std::vector<RoomFrame> take();
    // The bodies of one kind; the other frames are dropped.
    std::vector<RoomObject> take(RoomFrame::Kind kind);
    // The parameters of one operation, such as "char_move"; the other frames are dropped.
    std::vector<RoomObject> takeRequests(const std::string& operation);
    // The lines said on the map since the last take, oldest first.
    std::vector<std::string> takeMapChatLines();

    void send(RoomFrame frame);
    void reply(const std::string& cmd, RoomObject params);
    // From then on kOwnUser is the client's own user.
    void acceptLogin();
    // Joins the own user into the room of a map. Like a real server, it needs a login accepted first.
    void joinMap(RoomObject ownVariables, int mapId, int tileId = 1);
    void dropConnection();

    // The variables of a user with that character.
    static RoomObject player(int charId, const std::string& name, int x = 200, int y = 70);

    bool acceptsConnections = true;
    int connectionAttempts = 0;

private:
    struct Wire {
        std::deque<RoomLink::Event> toClient;
        std::vector<RoomFrame> toServer;
    };
    class Link;

    std::shared_ptr<Wire> wire_ = std::make_shared<Wire>();
};

void PrintTo(const RoomObject& object, std::ostream* out);
