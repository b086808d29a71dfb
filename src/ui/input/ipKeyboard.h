#pragma once

#include "core/Ref.h"
#include "ui/Command.h"
#include "ui/input/TouchScreenKeyboardGame.h"

// Opens a keyboard that belongs to no field, and runs a command when it reports done.
class ipKeyboard {
public:
    static constexpr int TEXT = 0, NUMBERIC = 1, PASS = 2;

    static inline Ref<TouchScreenKeyboardGame> tk;
    static inline Ref<Command> act;

    static void openKeyBoard(const Ref<Command>& action);
    static void update();
};
