#pragma once

#include <string>

#include "ui/notice/InfoQueue.h"

class mGraphics;

// The player's own messages, in a box near the bottom edge.
class InfoMe {
public:
    static inline InfoQueue queue{20, true};
    static constexpr int hI = 20;

    static void addInfo(const std::string& text);
    // Merges the text or makes room for it, but never queues it.
    static void addInfo(const std::string& text, int /*speed*/, const Ref<mFont>& /*font*/) { queue.makeRoomFor(text); }
    static bool canMergeString(const std::string& text) { return queue.canMergeString(text); }
    static bool isEmpty() { return queue.isEmpty(); }
    static void update() { queue.update(); }
    // Draws the box and leaves the clip on its inside.
    static void paint(mGraphics& g);
};
