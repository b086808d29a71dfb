#include <gtest/gtest.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "platform/TcpSocket.h"
#include "platform/room/RoomCodec.h"
#include "standin/StandIn.h"

namespace {

using Kind = RoomFrame::Kind;
using Octets = std::vector<std::uint8_t>;

constexpr int kGuest = 1, kEmail = 2;
constexpr int kRegister = 1, kLogIn = 2;

// A bare connection. While it waits for bytes it runs the servers.
class Peer {
public:
    // The connection is made while the servers are not being polled; the system completes it for a
    // listening port. Only then does the socket become non-blocking, so that read can alternate
    // between it and the servers.
    Peer(standin::StandIn& servers, int port) : servers_(servers) {
        socket_.connect({asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)});
        socket_.non_blocking(true);
    }

    void send(const Octets& bytes) { asio::write(socket_, asio::buffer(bytes)); }

    // Empty if the server closes the connection first; throws if it does neither.
    std::optional<Octets> read(std::size_t size) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        Octets bytes(size);
        // Bytes may come in pieces, so each pass reads behind what is already there. When nothing
        // has arrived, read_some reports would_block and adds 0. Any other error counts as a
        // close, and a partly filled buffer is given up with it.
        for (std::size_t filled = 0; filled < size;) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the server is silent");
            servers_.poll();
            std::error_code error;
            filled += socket_.read_some(asio::buffer(bytes) + filled, error);
            if (error && error != asio::error::would_block) return std::nullopt;
            std::this_thread::yield();
        }
        return bytes;
    }

    // Discards whatever still arrives until the connection ends. A server that keeps it open and
    // silent makes read throw, so this never returns without a drop.
    void awaitDrop() {
        while (read(1)) continue;
    }

private:
    standin::StandIn& servers_;
    // Never run, because all socket calls are synchronous. It must stay declared before the
    // socket, which is built from it.
    asio::io_context io_;
    asio::ip::tcp::socket socket_{io_};
};

class RoomPeer : public Peer {
public:
    explicit RoomPeer(standin::StandIn& servers) : Peer(servers, servers.roomPort()) {
        send(RoomFrame::hello("Kovalt"));
    }

    using Peer::send;
    // The using-declaration keeps the overload for bytes visible; without it this one would hide
    // the overload it calls.
    void send(const RoomFrame& frame) { send(RoomCodec::encode(frame)); }

    // Reads the fixed header first, as only that tells how many bytes follow. If the server has
    // closed the connection, value() throws and the test fails there.
    RoomFrame next() {
        const Octets header = read(RoomCodec::kHeaderSize).value();
        return RoomCodec::decode(
            read(RoomCodec::payloadSize(std::span(header).first<RoomCodec::kHeaderSize>())).value());
    }

    // Frames that don't match are lost, including replies of other names, so await replies in the
    // order in which they arrive.
    RoomObject awaitReply(const std::string& name) {
        for (;;) {
            const RoomFrame frame = next();
            if (frame.kind == Kind::Reply && frame.body.getText("cmd") == name) return frame.body.getObject("params");
        }
    }

    // The very next frame must be the answer to the login. On success the character list is
    // consumed too, so a later wait for get_char_list sees a newer one. The name also serves as
    // device id, which is how guests get separate accounts.
    bool logIn(int accountType, int action, const std::string& name, const std::string& password) {
        RoomObject params;
        params.putInt("account_type", accountType).putInt("email_action_type", action).putText("device_id", name);
        send(RoomFrame::login("", "", "Kovalt", params.putText("user_name", name).putText("password", password)));
        if (next().kind != Kind::LoginAccepted) return false;
        awaitReply("get_char_list");
        return true;
    }

    void request(const std::string& family, const std::string& command, RoomObject params) {
        send(RoomFrame::request(family, params.putText("command", command), RoomFrame::kNoRoom));
    }

    // Returns the list's record of the character.
    RoomObject createAsGuest(const std::string& device, const std::string& name) {
        // This takes the list that follows the login, so the one awaited below is the answer to
        // create_char, with the new character at its end.
        logIn(kGuest, kRegister, device, device);
        RoomObject params;
        params.putByte("charclass", 0).putByte("hephai", 0).putByte("gender", 0);
        request("control", "create_char", params.putText("charname", name).putText("part_info", "6,7,8"));
        return awaitReply("get_char_list").getArray("char_list").back();
    }

    // Reads nothing, so the caller can look at the answer, be it a join or a refusal.
    void select(int id) { request("control", "select_char", RoomObject().putInt("id_char", id)); }

    // Sends both requests before reading anything, then skips all frames up to change_map. What
    // the join brought before that is gone afterwards.
    void enter(int id) {
        select(id);
        request("game_control", "char_move", RoomObject().putInt("x_position", 200).putInt("y_position", 100));
        awaitReply("change_map");
    }

    void say(const std::string& text) {
        request("game_control", "chat_map", RoomObject().putText("message_chat", text));
    }
    // Takes the next game_control reply, whoever spoke. A speaker hears their own lines as well.
    std::string hear() { return awaitReply("game_control").getText("message_chat"); }
};

class Servers : public testing::Test {
protected:
    static standin::Options withStoppedClock() {
        standin::Options options;
        // Every reading gives 0, so nothing that waits for this clock to advance comes due and
        // slips frames in between those a test expects.
        options.clock = [] { return 0; };
        return options;
    }

    standin::StandIn servers{withStoppedClock()};
};

}  // namespace

// The steps build on one another and share one connection, so a refused login must leave it
// usable. The last step succeeds only if case and the leading space are ignored, and if the
// refused registration with "barley" left the first password in place.
TEST_F(Servers, AcceptOnlyTheRegisteredPassword) {
    const struct {
        const char* what;
        int action;
        const char* account;
        const char* password;
        bool accepted;
    } steps[] = {{"before registering", kLogIn, "wren@example.org", "sesame", false},
                 {"registering", kRegister, "Wren@Example.org", " Sesame", true},
                 {"a wrong password", kLogIn, "wren@example.org", "barley", false},
                 {"registering over it", kRegister, "wren@example.org", "barley", false},
                 {"folded as the client does", kLogIn, "wren@example.org", "sesame", true}};
    RoomPeer peer(servers);
    for (const auto& step : steps) {
        EXPECT_EQ(peer.logIn(kEmail, step.action, step.account, step.password), step.accepted) << step.what;
    }
}

TEST_F(Servers, KeepCharactersToTheirAccountAndToOneClient) {
    RoomPeer owner(servers), stranger(servers), ownerAgain(servers);
    const int id = owner.createAsGuest("phone", "Wren").getInt("id");
    owner.enter(id);

    // Names are unique across accounts: the second Wren gets a number instead of a refusal. The
    // stranger then asks for the first Wren by id, which must fail although that character exists.
    EXPECT_EQ(stranger.createAsGuest("tablet", "Wren").getText("charname"), "Wren2");
    stranger.select(id);
    EXPECT_EQ(stranger.next().kind, Kind::JoinRefused);

    // The same device id leads to the same account, and entering with a character already in play
    // drops the older client. Hearing the own line afterwards shows that the newer one stayed.
    ownerAgain.logIn(kGuest, kRegister, "phone", "phone");
    ownerAgain.enter(id);
    owner.awaitDrop();
    ownerAgain.say("Still here");
    EXPECT_EQ(ownerAgain.hear(), "Still here");
}

TEST_F(Servers, DropAClientThatSendsGarbageWhileTheOthersPlayOn) {
    RoomPeer player(servers), vandal(servers);
    player.enter(player.createAsGuest("phone", "Wren").getInt("id"));
    vandal.enter(vandal.createAsGuest("tablet", "Moss").getInt("id"));
    vandal.say("Watch this");
    EXPECT_EQ(player.hear(), "Watch this");

    // The frame itself is well formed; only the type of x_position is wrong. The player has read
    // everything up to the chat line, so the next frame must be the news of the departure.
    vandal.request("game_control", "char_move", RoomObject().putText("x_position", "yonder"));
    vandal.awaitDrop();
    EXPECT_EQ(player.next().kind, Kind::UserLeft);

    // The first room case announces a huge length and sends nothing more, so it must be dropped on
    // the header alone. In the second, 0, 0, 0, 6 matches the six bytes that follow, so the
    // content is at fault. In the last two, three plain bytes precede three scrambled ones: 0xC8 ^
    // 0x5A is 0x92, while C3 and 17 are zeros under the key.
    const struct {
        const char* what;
        int port;
        Octets bytes;
    } cases[] = {{"an oversized frame", servers.roomPort(), {0xFF, 0xFF, 0xFF, 0xFF}},
                 {"an unknown tag", servers.roomPort(), {0, 0, 0, 6, 1, 0, 1, 1, 'k', 99}},
                 {"no greeting", servers.roomPort(), RoomCodec::encode(RoomFrame::logout())},
                 {"no key request", servers.gamePort(), {'G', 'E', 'T'}},
                 // Scrambled with the key 5A C3 17: command 0, and an image request (C8) without its id.
                 {"an unknown request", servers.gamePort(), {0xE5, 0, 0, 0x5A, 0xC3, 0x17}},
                 {"a request cut short", servers.gamePort(), {0xE5, 0, 0, 0xC8 ^ 0x5A, 0xC3, 0x17}}};
    for (const auto& c : cases) {
        Peer peer(servers, c.port);
        peer.send(c.bytes);
        // A server that just stays silent makes awaitDrop throw, which fails the case by name. The
        // player's line then shows that the other connections survived it.
        EXPECT_NO_THROW(peer.awaitDrop()) << c.what;
        player.say(c.what);
        EXPECT_EQ(player.hear(), c.what);
    }
}

TEST_F(Servers, AnswerAJoinInTheOrderOfTheProtocolGuide) {
    RoomPeer peer(servers);
    // From the join on.
    const auto namesUntil = [&](const std::string& last) {
        // Stays empty until a join arrives, so replies left over from the login are passed over.
        // From then on each reply is listed, other kinds of frame are ignored, and the first reply
        // named like the last one wanted ends the list. Each call starts afresh and needs a join
        // of its own.
        std::vector<std::string> names;
        while (names.empty() || names.back() != last) {
            const RoomFrame frame = peer.next();
            if (frame.kind == Kind::RoomJoined) names.emplace_back("joined");
            if (frame.kind == Kind::Reply && !names.empty()) names.push_back(frame.body.getText("cmd"));
        }
        return names;
    };
    peer.select(peer.createAsGuest("phone", "Wren").getInt("id"));
    EXPECT_EQ(namesUntil("QUEST"),
              (std::vector<std::string>{"joined", "MAIN_CHAR_INFO", "SKILL_CHAR", "ITEM", "change_map", "QUEST"}));

    // Moving to another map joins a new room but repeats neither skills nor items.
    peer.request("control", "change_map", RoomObject().putInt("id_map_to", 1));
    EXPECT_EQ(namesUntil("change_map"), (std::vector<std::string>{"joined", "MAIN_CHAR_INFO", "change_map"}));
}

TEST_F(Servers, RefuseAPortThatIsTaken) {
    standin::Options options;
    // The fixture's servers hold this port for the whole test.
    options.gamePort = servers.roomPort();
    EXPECT_THROW(standin::StandIn{options}, std::runtime_error);
}

// A host that runs the servers itself waits until both sides agree on every connection.
TEST_F(Servers, CountWhatEachConnectionCarriedAsTheClientsSocketCountsIt) {
    // Looks at the condition before each poll, so one that already holds costs nothing. The client
    // socket below does not run the servers, hence every wait for them goes through here.
    const auto serveUntil = [&](const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the servers are idle");
            servers.pollNetwork();
            std::this_thread::yield();
        }
    };
    TcpSocket socket;
    socket.connect("127.0.0.1", servers.roomPort(), std::chrono::seconds(10));
    Octets request = RoomCodec::encode(RoomFrame::hello("Kovalt"));
    RoomObject params;
    params.putInt("account_type", kGuest).putInt("email_action_type", kRegister).putText("device_id", "phone");
    const Octets login = RoomCodec::encode(RoomFrame::login("", "", "Kovalt", params));
    // Both frames leave in one write, so the servers must take them apart, and the count to
    // compare is their joint size.
    request.insert(request.end(), login.begin(), login.end());
    socket.write(std::span(reinterpret_cast<const std::int8_t*>(request.data()), request.size()));
    serveUntil([&] { return servers.traffic().size() == 1 && servers.traffic()[0].sent > 0; });
    // Sized by what the servers say they have sent. They are not polled during the read, so asking
    // for more would wait for bytes that cannot come.
    std::vector<std::int8_t> answer(servers.traffic()[0].sent);
    socket.read(answer);

    const std::vector<TcpSocket::Traffic> client = TcpSocket::traffic();
    ASSERT_EQ(client.size(), 1U);
    const std::int64_t sent = static_cast<std::int64_t>(request.size()),
                       read = static_cast<std::int64_t>(answer.size());
    // The port is compared with itself here, so this line tests just the counts. The next one
    // tests that the servers report the same port, with the directions swapped: what the client
    // wrote is what they received.
    EXPECT_EQ(client[0], (TcpSocket::Traffic{.localPort = client[0].localPort, .read = read, .written = sent}));
    EXPECT_EQ(servers.traffic(),
              (std::vector<standin::Traffic>{{.clientPort = client[0].localPort, .received = sent, .sent = read}}));

    socket.close();
    EXPECT_TRUE(TcpSocket::traffic().empty());
    // The client's entry goes with the close, but the servers notice it only when polled.
    serveUntil([&] { return servers.traffic().empty(); });
    TcpSocket refused;
    // Needs a port on which nobody listens. The failed attempt must leave no entry behind.
    EXPECT_THROW(refused.connect("127.0.0.1", 1, std::chrono::seconds(10)), std::runtime_error);
    EXPECT_TRUE(TcpSocket::traffic().empty());
}
