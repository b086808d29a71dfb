/*
 * Runs a RoomClient against a scripted server on a loopback connection and checks which events it
 * reports and in which order. The handlers write each event as a short text into one list, and
 * await() calls processEvents() on the test's thread until enough have come, so a test sends
 * frames and compares texts. Tests that exchange frames over an established connection begin with
 * open(), which accepts the connection and takes the greeting off the stream.
 */
#include "platform/room/RoomClient.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/room/RoomCodec.h"
#include "platform/room/TcpRoomLink.h"
#include "support/HostFixture.h"
#include "support/LoopbackPeer.h"

namespace {

using testing::ElementsAre;
using Kind = RoomFrame::Kind;

Bytes wire(const RoomFrame& frame) {
    const auto bytes = RoomCodec::encode(frame);
    return std::vector<std::int8_t>(bytes.begin(), bytes.end());
}

class RoomClientTest : public HostFixture {
protected:
    RoomClient::Handlers recordingHandlers() {
        const auto record = [this](const char* name) { return [this, name] { events.emplace_back(name); }; };
        const auto recordUser = [this](const std::string& name) {
            return [this, name](const RoomUser& user) {
                events.push_back(name + (user.isMe ? " me " : " ") + toJson(user.variables));
            };
        };
        return {[this](bool success) { events.emplace_back(success ? "connected" : "refused"); },
                record("lost"),
                record("login"),
                record("login error"),
                record("logout"),
                record("joined"),
                record("join error"),
                [this](const std::string& cmd, const RoomObject&) { events.push_back(cmd); },
                recordUser("entered"),
                recordUser("left"),
                recordUser("changed")};
    }

    // The next events, fewer only if they never come.
    std::vector<std::string> await(std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (events.size() < count && std::chrono::steady_clock::now() < deadline) {
            const std::size_t before = events.size();
            client->processEvents();
            largestBatch = std::max(largestBatch, events.size() - before);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Events beyond the count that came in the same call are returned too, so an unexpected
        // one fails the comparison. The list is left empty, and the next await() counts from zero.
        return std::exchange(events, {});
    }

    void open() {
        client->connect();
        server.accept();
        ASSERT_THAT(await(1), ElementsAre("connected"));
        ASSERT_EQ(readFrame().kind, Kind::Hello);
    }

    // The header has a fixed size and gives the length of the payload, so it is read first.
    // decode() takes the payload alone.
    RoomFrame readFrame() const {
        std::array<std::uint8_t, RoomCodec::kHeaderSize> header{};
        std::ranges::copy(server.read(header.size()), header.begin());
        const Bytes payload = server.read(static_cast<int>(RoomCodec::payloadSize(header)));
        return RoomCodec::decode(std::vector<std::uint8_t>(payload.begin(), payload.end()));
    }

    void send(std::initializer_list<RoomFrame> frames) const {
        for (const RoomFrame& frame : frames) server.write(wire(frame));
    }

    LoopbackPeer server;
    std::vector<std::string> events;
    std::size_t largestBatch = 0;
    // Built after the server, whose port it needs, and destroyed before the events its handlers
    // write to. Being optional lets a test destroy it early.
    std::optional<RoomClient> client{std::in_place, Endpoint{"127.0.0.1", server.port()}, "Kovalt",
                                     recordingHandlers()};
};

TEST_F(RoomClientTest, RequestsMadeWhileConnectingFollowOneGreeting) {
    // A logout without a connection leaves no frame behind: the first frame read below is the
    // greeting and the next the login. The second connect() likewise adds no second greeting.
    client->logout();
    client->connect();
    client->login("name", "secret", "Kovalt", {});
    client->connect();
    client->sendExtension("control", {}, client->lastJoinedRoom());
    EXPECT_FALSE(client->isConnected());

    server.accept();
    EXPECT_EQ(toJson(readFrame().body), R"({"version":1,"zone":"Kovalt"})");
    EXPECT_EQ(toJson(readFrame().body), R"({"name":"name","params":{},"password":"secret","zone":"Kovalt"})");
    EXPECT_EQ(toJson(readFrame().body), R"({"cmd":"control","params":{},"room":-1})");
    EXPECT_THAT(await(1), ElementsAre("connected"));
    EXPECT_TRUE(client->isConnected());
}

TEST_F(RoomClientTest, ReportsARefusal) {
    server.stopListening();
    client->connect();
    EXPECT_THAT(await(1), ElementsAre("refused"));
    EXPECT_FALSE(client->isConnected());
}

TEST_F(RoomClientTest, FollowsTheRoomAndItsUsers) {
    open();
    const RoomObject a1 = RoomObject().putInt("a", 1), b2 = RoomObject().putInt("b", 2);
    // Nine frames make eight events, because user 99 was never in the room and its leaving is
    // dropped. The accepted login gives 5 as the client's own id, which is why user 5's change is
    // reported with "me".
    send({RoomFrame::loginRefused("no"), RoomFrame::loginAccepted(5), RoomFrame::joinRefused("full"),
          RoomFrame::roomJoined(9, a1, {RoomFrame::userRecord(5, a1), RoomFrame::userRecord(6, a1)}),
          RoomFrame::userVariables(6, b2), RoomFrame::userVariables(5, b2), RoomFrame::userEntered(7, b2),
          RoomFrame::userLeft(99), RoomFrame::userLeft(6)});
    EXPECT_THAT(await(8), ElementsAre("login error", "login", "join error", "joined", R"(changed {"a":1,"b":2})",
                                      R"(changed me {"a":1,"b":2})", R"(entered {"b":2})", R"(left {"a":1,"b":2})"));
    EXPECT_EQ(client->lastJoinedRoom().variables.getInt("a"), 1);

    client->leaveRoom();
    EXPECT_EQ(readFrame().body.getInt("room"), 9);
    send({RoomFrame::loggedOut()});
    EXPECT_THAT(await(1), ElementsAre("logout"));
    EXPECT_EQ(client->lastJoinedRoom().id, RoomFrame::kNoRoom);
    EXPECT_FALSE(client->mySelf().variables.has("a"));
}

// What the server sent before it read the logout belongs to the session that ended.
TEST_F(RoomClientTest, AfterALogoutOnlyTheLoginAnswersCountUntilALoginIsAccepted) {
    open();
    client->logout();
    const RoomObject a1 = RoomObject().putInt("a", 1);
    // Eleven frames make four events. The reply after the refused login is dropped as well, since
    // the client is still logged out; the one after the accepted login counts again.
    send({RoomFrame::reply("late", {}), RoomFrame::roomJoined(9, a1, {RoomFrame::userRecord(6, a1)}),
          RoomFrame::joinRefused("full"), RoomFrame::userEntered(7, a1), RoomFrame::userVariables(6, a1),
          RoomFrame::userLeft(6), RoomFrame::loggedOut(), RoomFrame::loginRefused("no"), RoomFrame::reply("late", {}),
          RoomFrame::loginAccepted(5), RoomFrame::reply("new", {})});
    EXPECT_THAT(await(4), ElementsAre("logout", "login error", "login", "new"));
}

// The server may take the next login before it answers the logout. The selection screen's exit sends two logouts.
TEST_F(RoomClientTest, AnAnswerToALogoutMadeBeforeTheLoginAcceptedSinceActsOnNothing) {
    open();
    client->logout();
    client->logout();
    const RoomObject a1 = RoomObject().putInt("a", 1);
    // Two logouts are still owed an answer, so both answers are swallowed although the login has
    // been accepted. Taking either as real would show as a logout event.
    send({RoomFrame::loginAccepted(5), RoomFrame::loggedOut(), RoomFrame::loggedOut(),
          RoomFrame::roomJoined(9, a1, {RoomFrame::userRecord(5, a1)}), RoomFrame::reply("new", {})});
    EXPECT_THAT(await(3), ElementsAre("login", "joined", "new"));
    EXPECT_TRUE(client->mySelf().variables.has("a"));
    EXPECT_EQ(client->lastJoinedRoom().id, 9);

    client->logout();
    send({RoomFrame::loggedOut()});
    EXPECT_THAT(await(1), ElementsAre("logout"));

    // A logout that went with its connection, or found none, has no answer to come: the server's own logout counts.
    client->logout();
    server.hangUp();
    ASSERT_THAT(await(1), ElementsAre("lost"));
    client->logout();
    open();
    // A logout still counted as unanswered would swallow this one, and no event would follow the
    // login.
    send({RoomFrame::loginAccepted(5), RoomFrame::loggedOut()});
    EXPECT_THAT(await(2), ElementsAre("login", "logout"));
}

TEST_F(RoomClientTest, ALogoutForgetsTheRoomAndItsUsersWithoutWaitingForTheAnswer) {
    open();
    const RoomObject a1 = RoomObject().putInt("a", 1);
    send({RoomFrame::loginAccepted(6), RoomFrame::roomJoined(9, a1, {RoomFrame::userRecord(6, a1)})});
    ASSERT_THAT(await(2), ElementsAre("login", "joined"));
    // The server sends no answer here, so the room and the users have to be gone as soon as
    // logout() returns.
    client->logout();
    EXPECT_EQ(client->lastJoinedRoom().id, RoomFrame::kNoRoom);
    EXPECT_FALSE(client->mySelf().variables.has("a"));
}

TEST_F(RoomClientTest, RemembersOnlySoManyUsersAndVariables) {
    open();
    RoomObject variables = RoomObject().putText("long", std::string(RoomClient::kMaxVariableSize + 1, 'a'));
    for (int i = 0; i < 40; ++i) variables.putInt("v" + std::to_string(i), i);
    RoomArray users;
    for (int id = 0; id < 600; ++id) users.push_back(RoomFrame::userRecord(id, {}));
    // User 599 lies past the number of users kept, so its leaving makes no event. Of the 41
    // variables the long one is refused for its size, and the rest are cut to kMaxVariables.
    send({RoomFrame::roomJoined(1, variables, users), RoomFrame::userLeft(599), RoomFrame::reply("end", {})});

    EXPECT_THAT(await(2), ElementsAre("joined", "end"));
    EXPECT_EQ(client->lastJoinedRoom().variables.entries().size(), RoomClient::kMaxVariables);
    EXPECT_FALSE(client->lastJoinedRoom().variables.has("long"));
}

TEST_F(RoomClientTest, SurvivesUnknownIncompleteAndSplitFrames) {
    open();
    // The unknown kind is passed over silently, the reply without its fields is reported as the
    // one failure, and neither ends the connection.
    send({{static_cast<Kind>(200), {}}, {Kind::Reply, {}}});
    // One byte per write, so that the client has to put the frame together from pieces.
    for (const std::int8_t byte : wire(RoomFrame::reply("whole", {}))) server.write({byte});
    EXPECT_THAT(await(1), ElementsAre("whole"));
    EXPECT_THAT(takeFailures(), ElementsAre(testing::HasSubstr("no key")));
}

TEST_F(RoomClientTest, LosesTheConnectionAfterTheLastGoodFrameAndCanConnectAgain) {
    // The first claims a payload of 0x7F000000 bytes, about two billion. The second is a payload
    // of the announced 5 bytes whose single entry has an unknown tag. The empty one stands for a
    // plain hang-up.
    const Bytes oversized = {0x7F, 0, 0, 0}, unknownTag = {0, 0, 0, 5, 70, 0, 1, 0, 99}, nothing;
    for (const Bytes& ending : {oversized, unknownTag, nothing}) {
        open();
        send({RoomFrame::reply("last", {})});
        if (ending.empty()) {
            server.hangUp();
        } else {
            server.write(ending);
        }
        EXPECT_THAT(await(2), ElementsAre("last", "lost"));
        EXPECT_FALSE(client->isConnected());
    }
}

TEST_F(RoomClientTest, TakesAFloodInPortionsAndLosesNothing) {
    constexpr std::size_t kCount = 5 * TcpRoomLink::kMaxWaitingFrames;
    open();
    std::vector<std::string> names;
    Bytes flood;
    for (std::size_t i = 0; i < kCount; ++i) {
        names.push_back(std::to_string(i));
        for (const std::int8_t byte : wire(RoomFrame::reply(names.back(), {}))) flood.push_back(byte);
    }
    // Writing needs a thread of its own: once the client stops reading at a full queue, write()
    // can block until await() on this thread drains it.
    const std::jthread sender([&] { server.write(flood); });
    EXPECT_EQ(await(kCount), names);
    EXPECT_LE(largestBatch, RoomClient::kMaxEventsPerCall);
}

TEST_F(RoomClientTest, StopsReadingWhileBehindAndStillCloses) {
    // Far more than the queue and the system's buffers hold.
    constexpr int kCount = 4000;
    open();
    const Bytes frame = wire(RoomFrame::reply(std::string(60000, 'a'), {}));
    std::atomic<int> written = 0;
    std::thread sender([&] {
        try {
            for (; written < kCount; ++written) server.write(frame);
        } catch (const std::runtime_error&) {
            // The client has closed.
        }
    });
    // A count that stands still for 200 ms is taken to mean that the sender is blocked. Nothing
    // calls processEvents() after open(), so the queue is not drained. Starting from -1 makes sure
    // of at least one wait.
    for (int seen = -1; seen != written; std::this_thread::sleep_for(std::chrono::milliseconds(200))) seen = written;
    // Closing has to end the blocked write, which then throws and lets join() return.
    client.reset();
    sender.join();
    EXPECT_LT(written, kCount);
}

TEST_F(RoomClientTest, GivesUpAServerThatDoesNotRead) {
    open();
    const RoomObject large = RoomObject().putText("text", std::string(60000, 'a'));
    // About 60 MB that the peer never reads. The calls have to return all the same, and the client
    // has to end the connection itself.
    for (int i = 0; i < 1000; ++i) client->sendExtension("control", large, {});
    EXPECT_THAT(await(1), ElementsAre("lost"));
}

TEST_F(RoomClientTest, ClosesWhileStillConnecting) {
    server.fillBacklog();
    client->connect();
    // With the backlog full the connect is still pending, and destroying the client has to abandon
    // it without a log line about the room server.
    client.reset();
    EXPECT_FALSE(logContains("room server"));
}

}  // namespace
