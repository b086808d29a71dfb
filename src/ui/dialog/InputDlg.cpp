/*
 * Runs a box with a single text field above the soft keys. The constructor fixes the field's place
 * and the right command once, show with a prompt fills in the rest, and a key goes first to the
 * field and then to Dialog.
 */
#include "ui/dialog/InputDlg.h"

#include <utility>

#include "app/GameCanvas.h"
#include "app/tScreen.h"
#include "graphics/mFont.h"
#include "ui/Paint.h"
#include "ui/text/mResources.h"

namespace {

constexpr int kFrameWidth = GameCanvas::w - 2 * InputDlg::padLeft;

}  // namespace

InputDlg::InputDlg() {
    tfInput->x = padLeft + 10;
    tfInput->y = GameCanvas::h - tScreen::ITEM_HEIGHT - 43;
    tfInput->width = kFrameWidth - 20;
    tfInput->height = tScreen::ITEM_HEIGHT + 2;
    tfInput->isFocus = true;
    right = tfInput->cmdClear;
}

void InputDlg::show(const std::string& prompt, Ref<Command> ok, int type) {
    tfInput->setText("");
    tfInput->setIputType(type);
    info = mFont::tahoma_8b->splitFontArray(prompt, kFrameWidth);
    left = makeRef<Command>(mResources::CLOSE, GameCanvas::instance, GameCanvas::ENDDLG);
    center = std::move(ok);
    show();
}

void InputDlg::show() {
    // Empty commands are skipped here, so left and center have to be set before this call.
    placeSoftKeys();
    showing = GameCanvas::newLayer();
    GameCanvas::currentDialog = this;
}

void InputDlg::hide() {
    GameCanvas::endDlg();
}

void InputDlg::paint(mGraphics& g) {
    // The height is a fixed 69, so a longer prompt does not enlarge the box.
    Paint::paintInputDlg(g, padLeft, GameCanvas::h - tScreen::cmdH - 77, kFrameWidth, 69, info);
    tfInput->paint(g);
    Dialog::paint(g);
}

void InputDlg::keyPress(int keyCode) {
    tfInput->keyPressed(keyCode);
    Dialog::keyPress(keyCode);
}

void InputDlg::update() {
    tfInput->update();
    Dialog::update();
}
