#pragma once

#include <string>

#include "ui/notice/InfoQueue.h"

class mGraphics;

// The message line at the top edge. World chat feeds it, but no screen updates or paints it.
class Info {
public:
    static inline InfoQueue queue{160, false};
    static inline int hI = 15;

    static void addInfo(const std::string& text, int speed, const Ref<mFont>& font);
    static bool canMergeString(const std::string& text) { return queue.canMergeString(text); }
    static bool isEmpty() { return queue.isEmpty(); }
    static void update();
    static void paint(mGraphics& g);
};
