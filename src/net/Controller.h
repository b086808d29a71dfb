#pragma once

#include "core/Ref.h"
#include "net/IMessageHandler.h"

class Char;
class DataInputStream;
class Message;

// Applies the game server's messages. The commands themselves are in net/incoming, by topic.
class Controller : public IMessageHandler {
public:
    static Ref<Controller> gI();

    // Never throws: a failure ends that message and keeps what it had applied.
    void onMessage(Message& msg) override;
    void onConnectionFail() override;
    void onDisconnected() override;
    void onConnectOK() override {}

    // Stores the data blobs of a login message. Never throws.
    static void createData(DataInputStream& d);
    // Reads the worn items of another character. Never throws.
    static void readcharInmap(const Ref<Char>& c, Message& msg);
    // Dresses a character in item template 0 alone. Never throws.
    static void TestNewChar(const Ref<Char>& c);

    // Handlers like those of net/incoming/Incoming.h.
    static void ChangeKhu(Message& msg);
    static void ThongTinKhu(Message& msg);
    static void ThachDau(Message& msg);
    static void StatusAttack(Message& msg);

private:
    static inline Ref<Controller> me;
};
