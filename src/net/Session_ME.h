#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Ref.h"
#include "net/ISession.h"
#include "net/session/Request.h"

class Connection;

// The client's one session with the game server. Main thread only: the threads belong to its Connection.
class Session_ME : public ISession {
public:
    // From the start of a connect attempt until the tear-down.
    static inline bool connected = false;
    static inline bool connecting = false;
    // Never reset.
    static inline std::int32_t sendByteCount = 0, recvByteCount = 0;
    // Both counts together, as "1.5Kb".
    static inline std::string strRecvByteCount;

    static Ref<Session_ME> gI();

    bool isConnected() const override { return connected; }
    void setHandler(Ref<IMessageHandler> handler) override;
    void connect(const std::string& host, int port) override;
    void sendMessage(const Message& message) override;
    void close() override;

    // Hands what has arrived since the last call to the handler.
    static void update();
    // What the current connection holds for the next update.
    static int waitingMessages();
    static void onRecieveMsg(Message& message);

    // Removes the requests that are not written yet.
    static RequestQueue takeQueuedRequests();
    static void dropQueuedRequests() { takeQueuedRequests(); }
    // For the way back to the login screen: what was asked in the session that ended, or is asked for it later,
    // must not go out for the next login. Until the next connect nothing is kept.
    static void endSession();
    static inline bool isBetweenSessions = false;

private:
    void cleanNetwork();
    void countTraffic();
    void deliverNext();

    Ref<IMessageHandler> messageHandler;
    std::shared_ptr<Connection> connection_;
    // Waits here between connections.
    RequestQueue sendingMessage;
};
