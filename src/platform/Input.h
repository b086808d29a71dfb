#pragma once

#include <string>

// Letters, digits and punctuation have their lower-case ASCII codes: HostKey{'a'}.
enum class HostKey : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Up = 256,
    Down,
    Left,
    Right,
    F1,
    F2,
    F3,
    // Apart from Return: the game has no use for it, but it confirms the on-screen keyboard.
    KeypadEnter,
};

// What the window, or a test, tells the host. Positions are pixels of the 800 by 480 surface.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        KeyDown,
        KeyRepeat,
        KeyUp,
        Text,
        Composition,
        Pause,
        Resume
    };

    Kind kind = Kind::PointerMove;
    int x = 0;
    int y = 0;
    HostKey key = HostKey::None;
    bool shift = false;
    std::string text{};
};

// The primary button during one frame.
struct PointerState {
    bool wentDown = false;
    bool isHeld = false;
    bool wentUp = false;
    int x = 0;
    int y = 0;
};

// What the host tells the game.
struct GuiEvent {
    enum class Kind { Pointer, KeyDown, KeyUp, Repaint };

    Kind kind = Kind::Repaint;
    PointerState pointer{};
    HostKey key = HostKey::None;
    bool shift = false;
};
