#pragma once

#include <string>
#include <utility>

#include "graphics/mFont.h"

// One line of a message queue or of the quest reminders.
class InfoItem {
public:
    // The width at which quest reminders wrap; -1 until their first use.
    static inline int wcat = -1;

    explicit InfoItem(std::string text) : InfoItem(std::move(text), mFont::tahoma_7_white, 20) {}
    InfoItem(std::string text, Ref<mFont> font, int holdTicks)
        : s(std::move(text)), f(std::move(font)), speed(holdTicks) {}

    std::string s;
    Ref<mFont> f;
    // How many ticks the line holds still.
    int speed;
};
