#include "app/GameCanvas.h"
#include "app/Main.h"
#include "platform/Clock.h"
#include "platform/Keyboard.h"
#include "platform/Log.h"
#include "platform/Thread.h"
#include "ui/input/TField.h"
#include "ui/menu/Menu.h"

namespace {

// The zone that empties the field, measured from its top right corner.
constexpr int kClearZoneInset = 52, kClearZoneWidth = 20, kClearZoneHeight = 40;
// Some owners hand out the focus, or start updating, a tick after the tap.
constexpr int kGraceTicks = 2;

}  // namespace

void TField::changeFocus(bool focused) {
    if (isFocus != focused) mode = abc;
    lastKey = kNoKey;
    timeChangeMode = Clock::now() / 1000;
    isFocus = focused;
    if (focused) currentTField = this;
}

void TField::setFocus(bool focused) {
    changeFocus(focused);
    if (focused && kb) kb->text = text;
}

void TField::setFocusWithKb(bool focused) {
    changeFocus(focused);
    if (!focused && hasKeyboard()) releaseKeyboard();
    if (!focused && currentTField == this) currentTField = nullptr;
    // Losing the focus opens nothing for the field focused before, whose keyboard would take the keys of play.
    if (focused && Thread::isMain() && currentTField) currentTField->openKeyboard();
}

void TField::openKeyboard() {
    typing.ofLayer = layerIsShown();
    // A field of the box or menu leaves the line under it to go on afterwards.
    if (!typing.ofLayer) typing.interrupted = nullptr;
    TouchScreenKeyboardGame::hideInput = !showSubTextField;
    kb = TouchScreenKeyboardGame::Open(inputType == INPUT_TYPE_PASSWORD);
    kb->text = text;
    typing.keyboard = TouchScreenKeyboardGame::currentKeyBoard;
    typing.owner = this;
    agreedText = text;
    ticksWithoutUpdate = 0;

    // The private password is typed into numeric fields.
    const bool secret = inputType == INPUT_TYPE_PASSWORD || inputType == INPUT_TYPE_NUMERIC;
    const std::string logged = secret ? "******" : text;
    Log::plain("SHOW KEYBOARD FOR " + logged + "  kb OK");
}

bool TField::hasKeyboard() const {
    return typing.owner == this && typing.keyboard == TouchScreenKeyboardGame::currentKeyBoard;
}

void TField::clearKb() {
    if (kb) kb->text.clear();
}

void TField::sendTextToKeyboard() {
    if (!hasKeyboard()) return;
    kb->text = agreedText = text;
    typing.keyboard->setText(text);
}

void TField::reopenKeyboard() {
    openKeyboard();
    sendTextToKeyboard();
}

void TField::takeKeyboardText() {
    if (text != agreedText) sendTextToKeyboard();
    showText(typing.keyboard->text());
    agreedText = text;
}

void TField::updateKeyboard() {
    // Its owner sees it again on the same map.
    if (typing.left == this) typing.left = nullptr;
    if (typing.interrupted == this && !layerIsShown()) {
        // Its owner may update it under another screen now.
        if (typing.interruptedOn != GameCanvas::currentScreen) return endInterruptedLine();
        typing.interrupted = nullptr;
        // Its owner may have written the focus off meanwhile.
        if (isFocus) reopenKeyboard();
    }
    if (!isFocus || !hasKeyboard()) return;
    ticksWithoutUpdate = 0;
    takeKeyboardText();
    if (typing.keyboard->isActive()) return;
    releaseKeyboard();
    isOKReturn = true;
    isFocus = false;
}

void TField::releaseKeyboard() {
    if (typing.keyboard) typing.keyboard->close();
    typing.keyboard = nullptr;
    typing.owner = nullptr;
}

bool TField::layerIsShown() {
    return GameCanvas::currentDialog || (GameCanvas::menu && GameCanvas::menu->showMenu);
}

// Over a box or menu that came unasked, the field keeps its focus and its line, and sees no end of input: only the
// player ends it. One that the player's own tap opened (a login, a purchase) ends the typing.
void TField::putKeyboardAside() {
    const Ref<TField> owner = typing.owner;
    if (!owner || typing.ofLayer || !typing.keyboard->isActive()) return;
    owner->takeKeyboardText();
    if (GameCanvas::isLayerOfPlayer()) return owner->setFocusWithKb(false);
    releaseKeyboard();
    interrupt(owner);
}

void TField::interrupt(const Ref<TField>& field) {
    typing.interrupted = field;
    typing.interruptedOn = GameCanvas::currentScreen;
    typing.ticksWithoutLayer = 0;
}

void TField::closeAbandonedKeyboard() {
    if (layerIsShown()) {
        putKeyboardAside();
    } else if (typing.interrupted && ++typing.ticksWithoutLayer > kGraceTicks) {
        // Its window or screen went with the layer: the line would come back wherever it shows next.
        endInterruptedLine();
    }
    if (typing.owner.expired() || (typing.owner && ++typing.owner->ticksWithoutUpdate > kGraceTicks)) {
        leaveKeyboard();
    }
}

void TField::endInterruptedLine() {
    if (const Ref<TField> field = typing.interrupted) field->setFocusWithKb(false);
    typing.interrupted = nullptr;
}

// Its owner no longer updates it, as when the screen changes: the typing ends, and what was typed meanwhile stays.
// Only a map change lets it go on.
void TField::leaveKeyboard() {
    const Ref<TField> owner = typing.owner;
    if (!owner || !owner->isFocus) return releaseKeyboard();
    owner->takeKeyboardText();
    owner->setFocusWithKb(false);
    typing.left = owner;
}

void TField::resumeLineLeftByMapChange() {
    if (const Ref<TField> field = typing.left) {
        field->changeFocus(true);
        interrupt(field);
    }
    typing.left = nullptr;
}

void TField::takeOverLineOf(const Ref<TField>& old) {
    const bool typedInto = old && old->isFocus && typing.owner == old;
    if (!typedInto && (!old || typing.left != old)) return;
    if (typedInto) {
        changeFocus(true);
        typing.owner = this;
    } else {
        typing.left = this;
    }
    showText(old->text);
}

void TField::endTyping() {
    for (const Ref<TField>& field : {Ref<TField>(typing.owner), Ref<TField>(typing.interrupted)}) {
        if (field) field->changeFocus(false);
    }
    releaseKeyboard();
    typing = {};
}

void TField::setTextBox() {
    if (GameCanvas::isPointerClick) {
        if (isFocus && GameCanvas::isPointer(x + width - kClearZoneInset, y, kClearZoneWidth, kClearZoneHeight)) {
            clearAllText();
        } else if (GameCanvas::isPointer(x, y, width, height)) {
            setFocusWithKb(true);
            GameCanvas::isPointerClick = false;
        }
    }
    isFocus = true;
}

void TField::updatePoiter() {
    if (GameCanvas::isPointerClick) setTextBox();
}

void TField::update() {
    height = kBoxHeight;
    updateKeyboard();
    confirmKeypadLetter();
    if (showCaretCounter > 0) --showCaretCounter;
    if (GameCanvas::isPointSelect(x, y, width, height)) setTextBox();
    endToneCycle();
    if (isNotUseChangeTextBox && !Main::isPC) isOpenTextBox = isFocus = false;
}
