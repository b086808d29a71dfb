#pragma once

#include <string>

#include "core/Array.h"
#include "world/effect/Effect2.h"

class Char;
class Command;
class mBitmap;

// A speech bubble that follows a character. A character has one at most: a newer one ends the older.
class ChatPopup : public Effect2 {
public:
    // The tail of the bubble.
    static inline Ref<mBitmap> imgGoc;
    // The screens ask for a bubble that waits for a key; nothing opens one.
    static inline Ref<ChatPopup> currentMultilineChatPopup;

    // `howLong` is in ticks.
    static Ref<ChatPopup> addChatPopup(const std::string& chat, int howLong, const Ref<Char>& c);

    void update() override;
    void paint(mGraphics& g) override;

    int sayWidth = 100;
    Array<std::string> says;
    int delay = 0;
    // How far the box has still to rise.
    int sayRun = 7;
    Weak<Char> c;
    int cx = 0, cy = 0, ch = 0;
    Ref<Command> cmdNextLine;
};
