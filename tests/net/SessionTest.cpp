/*
 * Plays the game server over a loopback socket and compares the raw bytes on the wire with what
 * the client's handler hears. A test writes frames through peer, hear() pumps Session_ME::update()
 * until the recorder has noted enough, and send() queues requests the other way. Session_ME keeps
 * static state that outlives a single test, so the fixture closes the session after each one. A
 * few tests go below it and drive Connection or TcpSocket directly.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "net/Message.h"
#include "net/Session_ME.h"
#include "net/session/Connection.h"
#include "platform/Clock.h"
#include "platform/TcpSocket.h"
#include "support/HostFixture.h"
#include "support/LoopbackPeer.h"
#include "support/SentMessages.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

// Turns each callback into one string, so that a test compares content and order together. Message
// 2 with the bytes AA BB becomes "2: 170 187".
class Recorder : public IMessageHandler {
public:
    void onMessage(Message& message) override {
        std::string text = std::to_string(message.command) + ":";
        while (message.reader().available() > 0) text += " " + std::to_string(message.reader().readUnsignedByte());
        note(text);
        if (afterMessage) afterMessage();
    }
    void onConnectionFail() override { note("failed"); }
    void onDisconnected() override { note("lost"); }
    void onConnectOK() override { note("opened"); }

    std::vector<std::string> heard;
    std::function<void()> afterMessage;

private:
    // A callback on any thread but the one that built the recorder spoils the expected list.
    void note(const std::string& text) { heard.push_back(std::this_thread::get_id() == home_ ? text : "wrong thread"); }

    std::thread::id home_ = std::this_thread::get_id();
};

// The bytes 01 02 04 make the key 01 03 07.
const Bytes kKeyReply = bytes({0xE5, 0, 4, 3, 1, 2, 4});
const Bytes kPlainKeyReply = bytes({0xE5, 0, 2, 1, 0});

class Session : public HostFixture {
protected:
    Session() { session->setHandler(recorder); }
    ~Session() override { session->close(); }

    void send(int command, const Bytes& payload = {}) {
        Message message(command);
        message.writer().write(payload);
        session->sendMessage(message);
    }

    // The client asks for the key with an empty E5 frame, and "opened" is heard before a key has
    // been sent. A failed ASSERT leaves only this helper; the calling test goes on.
    void open() {
        session->connect("127.0.0.1", peer.port());
        peer.accept();
        ASSERT_EQ(peer.read(3), bytes({0xE5, 0, 0}));
        ASSERT_THAT(hear(1), ElementsAre("opened"));
    }

    // Returns once the client is sure to have the key.
    void openUnscrambled() {
        open();
        peer.write(kPlainKeyReply);
        // Frames are handled in the order they arrive, so hearing this one proves that the key was
        // taken in.
        peer.write(bytes({2, 0, 0}));
        ASSERT_THAT(hear(1), ElementsAre("2:"));
    }

    // Pumps until the handler has heard that many things, and takes them.
    std::vector<std::string> hear(std::size_t count) {
        // When the limit passes, the list comes back short and the caller's comparison fails. One
        // update may deliver more than count; all of it is returned.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (recorder->heard.size() < count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
            Session_ME::update();
        }
        return std::exchange(recorder->heard, {});
    }

    LoopbackPeer peer;
    Ref<Session_ME> session = Session_ME::gI();
    Ref<Recorder> recorder = makeRef<Recorder>();
};

TEST_F(Session, EarlyRequestsWaitForTheKeyAndGoOutScrambledInOrder) {
    // The key 01 03 07 is applied by XOR, and its position runs on from frame to frame. 33 00 01
    // 05 meets 01 03 07 01 and becomes 32 03 06 04; 1E 00 00 goes on with 03 07 01 and becomes 1D
    // 07 01.
    send(51, bytes({5}));
    open();
    send(30);
    peer.write(kKeyReply);
    EXPECT_EQ(peer.read(7), bytes({0x32, 0x03, 0x06, 0x04, 0x1D, 0x07, 0x01}));
}

TEST_F(Session, ReadsScrambledFramesThatArriveAByteAtATime) {
    open();
    send(51, bytes({5}));  // Must not move the receive cursor.
    // The second frame reads as 02, length 00 02, AA BB. That uses five key bytes, so the third
    // starts at 07 and reads as 01, length 00 00 00 01, 09: command 1 has a four-byte length.
    for (const Bytes& frame :
         {kKeyReply, bytes({0x03, 0x03, 0x05, 0xAB, 0xB8}), bytes({0x06, 0x01, 0x03, 0x07, 0x00, 0x0A})}) {
        for (const std::int8_t byte : frame) {
            peer.write(bytes({byte}));
            std::this_thread::sleep_for(1ms);
        }
    }
    EXPECT_THAT(hear(2), ElementsAre("2: 170 187", "1: 9"));
}

TEST_F(Session, CountsFiveBytesForEachFrame) {
    openUnscrambled();  // 5 sent; 7 and 5 received.
    // 03 E9 is 1001. A frame counts as its payload plus five, though this header has three bytes,
    // so the total is 7 + 5 + 1006 = 1018.
    Bytes frame = bytes({2, 0x03, 0xE9});
    frame.resize(3 + 1001);
    peer.write(frame);
    hear(1);
    EXPECT_EQ(Session_ME::sendByteCount, 5);
    EXPECT_EQ(Session_ME::recvByteCount, 1018);
    EXPECT_EQ(Session_ME::strRecvByteCount, "0.10Kb");
}

// Those made before the connect and after its failure wait for the next one, also once a session has ended: only
// what is asked between two sessions is dropped.
TEST_F(Session, ARefusedConnectFailsAndKeepsTheRequests) {
    peer.stopListening();
    const struct {
        const char* when;
        bool afterASession;
        SentMessages::List kept;
    } cases[] = {
        {"in the first session", false, {{30, {}}, {31, {}}}},
        {"in a later session", true, {{31, {}}}},
    };
    for (const auto& c : cases) {
        // In the second round 30 is asked after the end of one session and before the next
        // connect, so it is dropped; 31 follows the failure and stays.
        if (c.afterASession) Session_ME::endSession();
        send(30);
        session->connect("127.0.0.1", peer.port());
        EXPECT_TRUE(session->isConnected()) << c.when;
        EXPECT_THAT(hear(1), ElementsAre("failed")) << c.when;
        EXPECT_FALSE(session->isConnected()) << c.when;
        send(31);
        EXPECT_EQ(SentMessages::take(), c.kept) << c.when;
    }
}

TEST_F(Session, ADropIsReportedByItsAgeAndAfterTheMessagesBeforeIt) {
    // 500 is the last age at which a drop still counts as a failed connect.
    for (const auto& [age, report] : {std::pair(500, "failed"), std::pair(501, "lost")}) {
        openUnscrambled();
        Clock::advance(age);
        peer.write(bytes({3, 0, 0, 4, 0, 9, 1}));  // The second frame is cut.
        peer.hangUp();
        EXPECT_THAT(hear(2), ElementsAre("3:", report));
        EXPECT_FALSE(session->isConnected());
    }
}

TEST_F(Session, AnOversizedFrameEndsTheConnection) {
    openUnscrambled();
    // C8 is read with a four-byte length, here 7FFFFFFF. The connection ends on the length alone,
    // without waiting for a payload.
    peer.write(bytes({0xC8, 0x7F, 0xFF, 0xFF, 0xFF}));
    EXPECT_THAT(hear(1), ElementsAre("failed"));
    EXPECT_EQ(peer.readToEnd(), Bytes());
}

TEST_F(Session, EachConnectionStartsAfreshAndASecondConnectIsRefused) {
    // The same four bytes in each round show that the key position starts over and that the
    // half-read frame is gone. The connect to port 1 must not disturb the open connection.
    for (int round = 0; round < 3; ++round) {
        open();
        session->connect("127.0.0.1", 1);
        peer.write(kKeyReply);
        send(51, bytes({5}));
        EXPECT_EQ(peer.read(4), bytes({0x32, 0x03, 0x06, 0x04}));
        peer.write(bytes({0x03}));  // Leaves a frame half read.
        session->close();
    }
}

TEST_F(Session, CloseWritesWhatIsQueuedButNeverAnOversizedRequest) {
    openUnscrambled();
    // 65536 is one more than a two-byte length can express, so this request is dropped. The 500
    // empty ones take three bytes each, 1500 together.
    send(19, Bytes(0x10000));
    for (int i = 0; i < 500; ++i) send(7);
    session->close();
    EXPECT_EQ(peer.readToEnd().size(), 1500);
    EXPECT_EQ(SentMessages::take(), SentMessages::List{});
}

TEST_F(Session, NothingIsHeardAfterAClose) {
    openUnscrambled();
    // Closes from inside the handler, when the second frame and the hang-up may already be waiting
    // to be reported.
    recorder->afterMessage = [this] { session->close(); };
    peer.write(bytes({3, 0, 0, 4, 0, 0}));
    peer.hangUp();
    EXPECT_THAT(hear(1), ElementsAre("3:"));
    Session_ME::update();
    EXPECT_THAT(recorder->heard, ElementsAre());
}

TEST_F(Session, AFloodIsHeldBackAndNotLost) {
    constexpr int kFrames = 2000;
    openUnscrambled();
    peer.write(Bytes(3 * kFrames));
    for (std::size_t total = 0; total < kFrames;) {
        const std::size_t batch = hear(1).size();
        // An empty batch means that hear() ran out of time; without this check the loop would not
        // end.
        ASSERT_GT(batch, 0U);
        total += batch;
    }
    peer.write(Bytes(3 * kFrames));
    hear(1);
    session->close();  // Must wake a reader that waits for room.
}

TEST_F(Session, ReadingPausesWhileTooManyMessagesWait) {
    Connection connection("127.0.0.1", peer.port(), {});
    peer.accept();
    ASSERT_EQ(peer.read(3), bytes({0xE5, 0, 0}));
    peer.write(kPlainKeyReply);
    peer.write(Bytes(3 * 2 * Connection::kMaxWaitingMessages));
    const auto waitsFull = [&] {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (connection.waitingEvents() < Connection::kMaxWaitingMessages &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
        }
        // Gives a reader that ignores the limit time to go past it, which the equality then shows.
        std::this_thread::sleep_for(50ms);
        return connection.waitingEvents() == Connection::kMaxWaitingMessages;
    };
    EXPECT_TRUE(waitsFull());
    for (int i = 0; i < 10; ++i) connection.takeEvent();
    EXPECT_TRUE(waitsFull()) << "taking some makes room for as many";
}

TEST_F(Session, WhatArrivesWhileMessagesAreHandledIsHandledInTheSameFrame) {
    openUnscrambled();
    recorder->afterMessage = [this] {
        if (recorder->heard.size() > 1) return;
        peer.write(bytes({4, 0, 0}));
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        while (Session_ME::waitingMessages() == 0 && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(1ms);
        }
    };
    peer.write(bytes({3, 0, 0}));
    // hear(1) stops after the first update that brings something, so both entries come from a
    // single update.
    EXPECT_THAT(hear(1), ElementsAre("3:", "4:"));
}

TEST_F(Session, SlowMessagesAreSpreadOverFrames) {
    openUnscrambled();
    // Once a handler has moved the Clock on this far, the update leaves the remaining messages to
    // the next one.
    recorder->afterMessage = [] { Clock::advance(1000); };
    peer.write(bytes({3, 0, 0, 4, 0, 0}));
    EXPECT_THAT(hear(1), ElementsAre("3:"));
    EXPECT_THAT(hear(1), ElementsAre("4:"));
}

TEST_F(Session, CloseReturnsThoughTheServerNeverReads) {
    openUnscrambled();
    // FFFF is the largest payload a two-byte length allows. About 13 MB go unread by the peer, so
    // close() has to give up and leave requests in the queue.
    for (int i = 0; i < 200; ++i) send(19, Bytes(0xFFFF));
    session->close();
    EXPECT_FALSE(SentMessages::take().empty());
}

TEST_F(Session, ACloseWhileConnectingIsNoFailure) {
    peer.fillBacklog();
    session->connect("127.0.0.1", peer.port());
    session->close();
    Session_ME::update();
    EXPECT_THAT(recorder->heard, ElementsAre());
    EXPECT_FALSE(logContains("game server"));
}

TEST_F(Session, TheRequestQueueIsBounded) {
    for (std::size_t i = 0; i <= kMaxWaitingRequests; ++i) send(30);
    EXPECT_EQ(SentMessages::take().size(), kMaxWaitingRequests);
}

TEST(SessionSocket, AHangingConnectEndsAtItsLimitOrOnClose) {
    LoopbackPeer peer;
    peer.fillBacklog();
    EXPECT_THROW(TcpSocket().connect("127.0.0.1", peer.port(), 20ms), std::runtime_error);

    TcpSocket socket;
    // attempt is declared after socket, so its destructor, which waits for the thread, runs while
    // the socket still exists.
    auto attempt = std::async(std::launch::async, [&] { socket.connect("127.0.0.1", peer.port(), 1h); });
    ASSERT_EQ(attempt.wait_for(20ms), std::future_status::timeout);
    socket.close();
    EXPECT_THAT([&] { attempt.get(); }, testing::ThrowsMessage<std::runtime_error>("the socket is closed"));
}

TEST(SessionSocket, WritingToAClosedPeerThrowsAndRaisesNoSignal) {
    LoopbackPeer peer;
    TcpSocket socket;
    socket.connect("localhost", peer.port(), 20s);
    peer.accept();
    peer.hangUp();
    const std::vector<std::int8_t> block(16 << 20);
    // The first failure is the reset; only the next would raise the signal.
    EXPECT_THROW(socket.write(block), std::runtime_error);
    EXPECT_THROW(socket.write(block), std::runtime_error);
}

}  // namespace
