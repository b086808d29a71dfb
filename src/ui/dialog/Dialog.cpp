/*
 * Gives dialogs their three soft keys. keyPress records key codes as flags in GameCanvas, and
 * update turns those flags or a tap into the action of center, left or right. Since update ends by
 * clearing the key flags, an override has to read them before it calls Dialog::update. The
 * overrides of paint draw their box first and call Dialog::paint last, so the bar lies on top.
 */
#include "ui/dialog/Dialog.h"

#include "app/GameCanvas.h"
#include "app/tScreen.h"
#include "core/KeyCode.h"
#include "ui/Paint.h"

namespace {

constexpr int kSoftKeyTop = GameCanvas::h - 26;
constexpr int kCentreOffset = -35;

constexpr struct {
    int code, otherCode, index;
} kKeys[] = {
    {KeyCode::kFire, '\n', KeyIndex::kFire},
    {KeyCode::kDown, KeyCode::kAltDown, KeyIndex::kDown},
    {KeyCode::kUp, KeyCode::kAltUp, KeyIndex::kUp},
    {KeyCode::kSoftRight, KeyCode::kF2, KeyIndex::kSoftRight},
    {KeyCode::kSoftLeft, KeyCode::kF1, KeyIndex::kSoftLeft},
};

void fireIfChosen(const Ref<Command>& command, int keyIndex) {
    if (!command || !(GameCanvas::keyPressed[keyIndex] || tScreen::getCmdPointerLast(command))) return;
    // The press is used up before the action runs, so a dialog that the action opens does not see
    // it again.
    GameCanvas::keyPressed[keyIndex] = false;
    GameCanvas::isPointerClick = GameCanvas::isPointerJustRelease = false;
    tScreen::keyTouch = -1;
    command->performAction();
    tScreen::keyTouch = -1;
}

void place(const Ref<Command>& command, int offset) {
    if (!command) return;
    command->x = GameCanvas::hw + offset;
    command->y = kSoftKeyTop;
}

}  // namespace

void Dialog::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    Paint::paintTabSoft(g);
    Paint::paintCmdBar(g, left, center, right);
}

void Dialog::keyPress(int keyCode) {
    for (const auto& key : kKeys) {
        if (keyCode == key.code || keyCode == key.otherCode) {
            GameCanvas::keyHold[key.index] = true;
            GameCanvas::keyPressed[key.index] = true;
        }
    }
}

void Dialog::update() {
    fireIfChosen(center, KeyIndex::kFire);
    fireIfChosen(left, KeyIndex::kSoftLeft);
    fireIfChosen(right, KeyIndex::kSoftRight);
    GameCanvas::clearKeyPressed();
    GameCanvas::clearKeyHold();
}

// With a canvas middle of 200, the default offsets give x 40, 165 and 288.
void Dialog::placeSoftKeys(int leftOffset, int rightOffset) const {
    place(left, leftOffset);
    place(center, kCentreOffset);
    place(right, rightOffset);
}
