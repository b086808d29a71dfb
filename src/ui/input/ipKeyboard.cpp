/*
 * Keeps one keyboard handle and one command for the whole game; update polls the handle until it
 * is done.
 */
#include "ui/input/ipKeyboard.h"

#include "platform/Log.h"

void ipKeyboard::openKeyBoard(const Ref<Command>& action) {
    act = action;
    TouchScreenKeyboardGame::hideInput = false;
    tk = TouchScreenKeyboardGame::Open(false);
}

void ipKeyboard::update() {
    if (!tk || !tk->done) return;
    guarded("keyboard command", [] {
        if (act) act->performAction();
        // Emptied after the command has run, so the command can still read it.
        tk->text.clear();
        tk = nullptr;
    });
}
