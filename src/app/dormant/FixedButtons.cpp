// The screens' fixed soft-key buttons, which no screen sets at present.

#include "app/GameCanvas.h"
#include "app/tScreen.h"
#include "ui/dormant/iCommand.h"

namespace {

struct Slot {
    Ref<iCommand> button;
    int centerX;
};

// Built anew on each call, so it reflects the buttons and canvas size of the moment. A slot may
// hold a null button, which the callers skip.
Array<Slot> slots() {
    return {{tScreen::left1, GameCanvas::wCommand},
            {tScreen::right1, GameCanvas::w - GameCanvas::wCommand},
            {tScreen::center1, GameCanvas::hw}};
}

}  // namespace

void tScreen::performFixed(const Ref<iCommand>& button) {
    if (!button) return;
    // The keys are cleared before the action, so whatever it opens does not see the same press.
    GameCanvas::clearKeyPressed();
    GameCanvas::clearKeyHold();
    button->perform();
}

void tScreen::updatePointer() {
    if (!GameCanvas::isTouch) return;
    const int top = GameCanvas::h - GameCanvas::hCommand - 5;
    for (const Slot& slot : slots()) {
        if (!slot.button) continue;
        // A button with a position of its own does its own hit test. The others share a band of
        // wCommand to either side of their centre, from 5 pixels above the command row to 5 below
        // it.
        if (slot.button->isPosCmd()) {
            slot.button->updatePointer();
        } else if (GameCanvas::isPointSelect(slot.centerX - GameCanvas::wCommand, top, 2 * GameCanvas::wCommand,
                                             GameCanvas::hCommand + 10)) {
            slot.button->perform();
        }
    }
}

void tScreen::paintCmd(mGraphics& g) {
    for (const Slot& slot : slots()) {
        if (slot.button) slot.button->paint(g, slot.centerX, GameCanvas::h - iCommand::hButtonCmd / 2 - 1);
    }
}

void tScreen::initPos() {
    cmdH = GameCanvas::isTouch ? 26 : 24;
}
