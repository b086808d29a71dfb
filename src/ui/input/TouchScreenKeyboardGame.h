#pragma once

#include <memory>
#include <string>

#include "core/Ref.h"

class Keyboard;

// The game's handle on the host's text keyboard.
class TouchScreenKeyboardGame {
public:
    static inline bool hideInput = false;
    static inline bool visible = false;
    // The keyboard opened last, also once it has closed.
    static inline std::shared_ptr<Keyboard> currentKeyBoard;

    // The keyboard opens empty, and the one before it is emptied.
    static Ref<TouchScreenKeyboardGame> Open(bool secure);
    // The text of the keyboard opened last.
    static std::string GetText();
    static void Clear() {}

    bool done = false;
    bool active = false;
    std::string text;
};
