#pragma once

#include "core/Ref.h"

class Message;

// Hears a session's messages and events, on the main thread and in the order in which they happened.
class IMessageHandler : public virtual Object {
public:
    virtual void onMessage(Message& message) = 0;
    // The connect failed, or the connection broke right after it was made.
    virtual void onConnectionFail() = 0;
    virtual void onDisconnected() = 0;
    // The key is not known yet.
    virtual void onConnectOK() = 0;
};
