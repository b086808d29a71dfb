/*
 * Holds one private conversation: who the partner is, its lines, and the two measurements that
 * update and Paint pass each other.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/Ref.h"
#include "core/mVector.h"

class NodeChat;
class mGraphics;

// One private conversation.
class OtherChar {
public:
    OtherChar(std::int16_t partnerId, std::string partnerName) : id(partnerId), name(std::move(partnerName)) {}

    // Scrolls towards the newest line.
    void update();
    void Paint(mGraphics& g, int xTab, int yTab, int wND, int hND);

    std::int16_t id = 0;
    std::string name;
    int nTinChuaDoc = 0;
    // Newest first.
    mVector<Ref<NodeChat>> listChat;

private:
    // Panel height from the last Paint, which update scrolls by; 10 until the first one.
    int hChat = 10;
    int nItemChat = 0;
};
