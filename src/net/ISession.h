#pragma once

#include <string>

#include "core/Ref.h"
#include "net/IMessageHandler.h"

class Message;

class ISession : public virtual Object {
public:
    virtual bool isConnected() const = 0;
    virtual void setHandler(Ref<IMessageHandler> handler) = 0;
    // Returns at once. Refused while connected or connecting.
    virtual void connect(const std::string& host, int port) = 0;
    // Queues the message until a connection is keyed.
    virtual void sendMessage(const Message& message) = 0;
    // Gives a keyed connection a moment to write what is queued. The handler hears nothing more of it.
    virtual void close() = 0;
};
