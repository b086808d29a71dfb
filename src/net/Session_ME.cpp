/*
 * Keeps the one session with the game server and moves its events to the handler. connect creates
 * a Connection and gives it the requests that have waited; update, called once a frame, takes
 * events from it and passes them on within a time limit. When a connection ends, its unsent
 * requests return to the session's queue for the next one. connection_ is the state the rest
 * depends on, and it is empty whenever there is no connection.
 */
#include "net/Session_ME.h"

#include <utility>

#include "net/Message.h"
#include "net/session/Connection.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace {

constexpr std::chrono::milliseconds kFlushLimit{500};
// Milliseconds after which the messages still waiting, or still arriving, are left for the next frame.
constexpr int kDeliveryLimit = 250;

// Whole units of 1024, then roughly tenths: 1536 gives 1 and 512 / 102 = 5, so "1.5Kb".
std::string trafficText(int total) {
    return std::to_string(total / 1024) + "." + std::to_string(total % 1024 / 102) + "Kb";
}

std::string boolText(bool value) {
    return value ? "true" : "false";
}

}  // namespace

Ref<Session_ME> Session_ME::gI() {
    static const Ref<Session_ME> instance = makeRef<Session_ME>();
    return instance;
}

void Session_ME::setHandler(Ref<IMessageHandler> handler) {
    messageHandler = std::move(handler);
}

void Session_ME::connect(const std::string& host, int port) {
    Log::error("connect ...!" + boolText(connected) + "  ::  " + boolText(connecting));
    if (connected || connecting) return;

    Log::plain("connecting...!");
    Log::plain("host: " + host);
    Log::plain("port: " + std::to_string(port));
    connection_ = std::make_shared<Connection>(host, port, takeQueuedRequests());
    // Both are set before the connection has opened, which makes a second connect return early.
    // The first status event clears `connecting`.
    connected = connecting = true;
    isBetweenSessions = false;
}

void Session_ME::sendMessage(const Message& message) {
    // Copies the payload, so the caller may drop the message at once.
    Request request{message.command, message.getData()};
    if (request.payload.size() > FrameCodec::kMaxRequestSize) {
        Log::warning("request " + std::to_string(request.command) + " is too long to send");
    } else if (connection_) {
        connection_->send(std::move(request));
    } else if (!isBetweenSessions) {
        // Without a connection the request waits for the next connect, unless endSession was
        // called since the last one; then it is dropped silently.
        enqueue(sendingMessage, std::move(request));
    }
}

void Session_ME::close() {
    if (connection_) connection_->flush(kFlushLimit);
    cleanNetwork();
}

void Session_ME::update() {
    const Ref<Session_ME> session = gI();
    // This copy keeps the Connection alive while a handler closes the session, and lets the loop
    // notice that it was replaced. Events of a new connection wait for the next update.
    const std::shared_ptr<Connection> connection = session->connection_;
    if (!connection) return;

    session->countTraffic();
    const std::int64_t deadline = Clock::now() + kDeliveryLimit;
    // A handler may close the session.
    while (session->connection_ == connection && connection->waitingEvents() > 0 && Clock::now() < deadline) {
        // Guarded one event at a time, so a failure costs that event and the loop goes on.
        guarded("Session_ME::update", [&] { session->deliverNext(); });
    }
}

int Session_ME::waitingMessages() {
    const std::shared_ptr<Connection> connection = gI()->connection_;
    return connection ? connection->waitingEvents() : 0;
}

void Session_ME::onRecieveMsg(Message& message) {
    if (const Ref<IMessageHandler> handler = gI()->messageHandler) handler->onMessage(message);
}

RequestQueue Session_ME::takeQueuedRequests() {
    const Ref<Session_ME> session = gI();
    if (session->connection_) return session->connection_->takeUnsent();
    // Leaves an empty queue behind, so no request is handed out twice.
    return std::exchange(session->sendingMessage, RequestQueue());
}

void Session_ME::endSession() {
    dropQueuedRequests();
    isBetweenSessions = true;
}

void Session_ME::cleanNetwork() {
    if (!connection_) return;
    connection_->stop();
    // Traffic and unsent requests must be collected before the reset, as both are read from the
    // connection.
    countTraffic();
    sendingMessage = connection_->takeUnsent();
    connection_.reset();
    connected = connecting = false;
}

void Session_ME::countTraffic() {
    const FrameCodec::Traffic traffic = connection_->takeTraffic();
    sendByteCount += traffic.sent;
    recvByteCount += traffic.received;
    // The text covers both directions but is renewed only when something was received, so sent
    // bytes alone show up later.
    if (traffic.received != 0) strRecvByteCount = trafficText(sendByteCount + recvByteCount);
}

void Session_ME::deliverNext() {
    // The caller has made sure that an event is waiting.
    Connection::Event event = connection_->takeEvent();
    if (auto* message = std::get_if<Message>(&event)) {
        onRecieveMsg(*message);
        return;
    }

    const auto status = std::get<Connection::Status>(event);
    connecting = false;
    // Torn down first, so that the handler may connect again.
    if (status != Connection::Status::Opened) cleanNetwork();
    if (!messageHandler) return;
    switch (status) {
        case Connection::Status::Opened: messageHandler->onConnectOK(); break;
        case Connection::Status::Failed: messageHandler->onConnectionFail(); break;
        case Connection::Status::Lost: messageHandler->onDisconnected(); break;
    }
}
