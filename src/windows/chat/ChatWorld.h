#pragma once

#include "core/Ref.h"
#include "core/mVector.h"

class Message;
class NodeChat;
class Scroll;
class mGraphics;

// The lines of the world channel.
class ChatWorld {
public:
    // Newest first.
    static inline mVector<Ref<NodeChat>> listNodeChat;

    // Reads the rest of a chat message, after its kind byte.
    static void ChatWorldd(Message& msg);
    // The height of all lines.
    static int update();
    static void Paint(mGraphics& g, int xTab, int yTab, Scroll& scrMain);
};
