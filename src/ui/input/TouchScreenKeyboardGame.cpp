/*
 * Opens the host's keyboard and keeps the newest in a shared static, which GetText reads, giving
 * "" before the first opening.
 */
#include "ui/input/TouchScreenKeyboardGame.h"

#include "platform/Keyboard.h"

Ref<TouchScreenKeyboardGame> TouchScreenKeyboardGame::Open(bool secure) {
    if (currentKeyBoard) currentKeyBoard->setText("");
    currentKeyBoard = Keyboard::open(secure);
    return makeRef<TouchScreenKeyboardGame>();
}

std::string TouchScreenKeyboardGame::GetText() {
    return currentKeyBoard ? currentKeyBoard->text() : "";
}
