#pragma once

#include <string>

#include "core/Array.h"
#include "world/effect/Effect2.h"

class Char;
class Command;

// A speech bubble that follows its character for a number of ticks, or until the character has a newer one.
class ChatPopup : public Effect2 {
public:
    // No bubble of several pages is ever opened; the screens that ask find none.
    static inline Ref<ChatPopup> currentMultilineChatPopup;

    static Ref<ChatPopup> addChatPopup(const std::string& chat, int howLong, const Ref<Char>& speaker);

    void update() override;
    void paint(mGraphics& g) override;

    Ref<Command> cmdNextLine;
    int sayWidth = 100;
    Array<std::string> says;
    // Ticks left.
    int delay = 0;
    // How far below its final place the rising box still is.
    int sayRun = 7;
    Weak<Char> c;
    int cx = 0, cy = 0, ch = 0;
};
