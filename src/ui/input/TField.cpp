/*
 * Edits the text of an input box and keeps its caret, password mask and horizontal scroll in step.
 * Key codes enter through keyPressed, which tries the editing keys first, then plain characters,
 * then the keypad. keyPressedAscii and clear end in afterEdit, which refreshes the mask and the
 * scroll and passes the text to the on-screen keyboard. lastKey and mode are shared by all fields,
 * while the unconfirmed keypad letter belongs to one field.
 */
#include "ui/input/TField.h"

#include <algorithm>
#include <string_view>

#include "app/GameCanvas.h"
#include "app/Main.h"
#include "core/KeyCode.h"
#include "graphics/mFont.h"
#include "platform/Text.h"

namespace {

constexpr int kClearAction = 1000;
constexpr int kBackspace = 8, kOtherBackspace = 204;
// The keypad's star and hash keys follow its digits.
constexpr int kStarKey = '9' + 1, kHashKey = '9' + 2;
constexpr int kRightMargin = 12;

}  // namespace

// lastKey is static, so making a field also ends a running multi-tap cycle in another one.
TField::TField() : cmdClear(makeRef<Command>("Xóa", this, kClearAction)) {
    lastKey = kNoKey;
}

TField::TField(int left, int top, int boxWidth) : TField() {
    x = left;
    y = top;
    width = boxWidth;
}

bool TField::setNormal(char32_t ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') ||
           std::u32string_view(U"-.@_").find(ch) != std::u32string_view::npos;
}

int TField::getHeight() {
    return GameCanvas::isTouch ? 28 : 20;
}

// The end index is exclusive; a negative start or an empty range gives an empty string.
std::string TField::subString(const std::string& str, int index, int indexTo) {
    return index < 0 || index >= indexTo ? "" : Text::slice(str, index, indexTo - index);
}

int TField::length() const {
    return Text::length(text);
}

bool TField::keyPressed(int keyCode) {
    if (handleEditKey(keyCode)) return true;
    // With isQwerty on, codes from the space upwards end here, so the keypad branches below see
    // them only when it is off.
    if (keyCode >= ' ' && isQwerty) {
        keyPressedAscii(keyCode);
        return false;
    }
    if (keyCode == changeDau && inputType == INPUT_TYPE_ANY) {
        setDau();
        return false;
    }
    // The new codes are 58 and 59, so that subtracting '0' in keyPressedAny gives the table
    // indexes 10 and 11.
    if (keyCode == '*') keyCode = kStarKey;
    if (keyCode == '#') keyCode = kHashKey;
    if (keyCode >= '0' && keyCode <= kHashKey) {
        if (inputType == INPUT_TYPE_NUMERIC) {
            keyPressedAscii(keyCode);
            // One tick is left, so the next confirmKeypadLetter counts down to zero and forgets
            // the last key.
            keyInActiveState = 1;
        } else {
            keyPressedAny(keyCode);
        }
        return true;
    }

    indexOfActiveChar = 0;
    lastKey = kNoKey;
    if (keyCode == KEY_CLEAR) {
        clear();
        return false;
    }
    // The result is false when the caret moved and true when it already stood at that end.
    if (!lockArrow && (keyCode == KEY_LEFT || keyCode == KEY_RIGHT)) return !moveCaret(keyCode == KEY_LEFT ? -1 : 1);
    lastKey = keyCode;
    return true;
}

bool TField::handleEditKey(int keyCode) {
    if (keyCode == KeyCode::kClear || keyCode == kBackspace || keyCode == kOtherBackspace) {
        clear();
        return true;
    }
    if (Main::isPC && keyCode == KeyCode::kFire) {
        isOKReturn = justReturnFromTextBox = true;
        isFocus = false;
        return true;
    }
    return false;
}

bool TField::moveCaret(int step) {
    const int moved = caretPos + step;
    if (moved < 0 || moved > length()) return false;
    caretPos = moved;
    showCaretCounter = MAX_SHOW_CARET_COUNER;
    setOffset(0);
    return true;
}

void TField::keyPressedAscii(int keyCode) {
    if ((Main::isPC && !isFocus) || length() >= maxTextLenght) return;
    replace(caretPos, caretPos, Text::encode(static_cast<char32_t>(keyCode)));
    ++caretPos;
    afterEdit();
}

// Replaces the characters from `from` up to but not including `to`; equal positions make it a pure
// insertion. The caret stays put, so callers that insert must advance it themselves.
void TField::replace(int from, int to, const std::string& inserted) {
    text = Text::slice(text, 0, from) + inserted + Text::slice(text, to);
}

void TField::afterEdit() {
    setPasswordTest();
    setOffset(0);
    sendTextToKeyboard();
}

void TField::clear() {
    if (caretPos < 1 || text.empty()) return;
    // An owner may have shortened the text behind the caret's back.
    caretPos = std::min(caretPos, length()) - 1;
    // With "abcd" and the caret at 2, the caret becomes 1 and "a" remains.
    text = Text::slice(text, 0, caretPos);
    afterEdit();
}

void TField::clearAllText() {
    text.clear();
    caretPos = 0;
    afterEdit();
}

void TField::clearAll() {
    if (caretPos < 1 || text.empty()) return;
    // The character dropped is the last of the text, wherever the caret stands.
    text = Text::slice(text, 0, length() - 1);
    --caretPos;
    setPasswordTest();
    setOffset();
    setFocusWithKb(true);
    clearKb();
}

void TField::clearKeyWhenPutText(int keyCode) {
    if (keyCode == KeyCode::kClear) clear();
}

void TField::setText(const std::string& newText) {
    showText(newText);
    sendTextToKeyboard();
}

void TField::showText(const std::string& newText) {
    // The keypad state is reset before the text changes; otherwise a repeat of the last key would
    // replace the last letter of the new text.
    lastKey = kNoKey;
    keyInActiveState = indexOfActiveChar = 0;
    text = newText;
    caretPos = length();
    setPasswordTest();
    setOffset();
}

void TField::insertText(const std::string& inserted) {
    // The caret counts characters, so the byte size of the inserted string would push it too far
    // for accented letters.
    const int count = Text::length(inserted);
    replace(caretPos, caretPos, inserted);
    caretPos += count;
    setPasswordTest();
    setOffset();
    sendTextToKeyboard();
}

void TField::setPasswordTest() {
    if (inputType != INPUT_TYPE_PASSWORD) return;
    passwordText.assign(static_cast<std::size_t>(length()), '*');
    // An unconfirmed keypad letter stays readable: "abc" with the caret at 3 gives "**c". The mask
    // has one byte per character, so the caret position also serves as a byte position here.
    if (keyInActiveState >= 1 && caretPos >= 1 && caretPos <= length()) {
        passwordText.replace(static_cast<std::size_t>(caretPos - 1), 1, Text::slice(text, caretPos - 1, 1));
    }
}

void TField::choosePaintedText() {
    // Owners also write the text and the type directly.
    setPasswordTest();
    paintedText = inputType == INPUT_TYPE_PASSWORD ? passwordText : text;
}

void TField::setOffset(int index) {
    choosePaintedText();
    const mFont& font = *mFont::tahoma_8b;
    const int beforeCaret = font.getWidth(Text::slice(paintedText, 0, caretPos));
    const bool insideText = caretPos >= 1 && caretPos < length();
    if (index == 1) {
        if (insideText && offsetX + beforeCaret > width - 25) {
            offsetX -= font.getWidth(Text::slice(paintedText, caretPos - 1, 1));
        }
    } else if (index == -1) {
        if (insideText && offsetX + beforeCaret <= 14) offsetX += font.getWidth(Text::slice(paintedText, caretPos, 1));
    } else {
        // Puts the caret 12 pixels from the right edge. In a box 100 wide with 120 pixels before
        // the caret the offset is -32; with 30 it would be 58, which the last line caps at 0.
        offsetX = width - kRightMargin - beforeCaret;
    }
    // The lower limit stops the text's end from being pulled further left than the right margin.
    // It is positive for a short text, so the cap at 0 has to come after it.
    if (offsetX < 0) offsetX = std::max(offsetX, width - kRightMargin - font.getWidth(paintedText));
    offsetX = std::min(offsetX, 0);
}

void TField::setOffset() {
    choosePaintedText();
    const mFont& font = isSmallFont ? *mFont::tahoma_7_white_size6 : *mFont::tahoma_7;
    const int whole = font.getWidth(paintedText);
    // Takes up the gap after a deletion: at offset -50, a text 100 wide in a box 100 wide ends at
    // 50, short of 83, so the offset becomes -10.
    if (offsetX < 0 && offsetX + whole < width - 13 - TEXT_GAP_X) offsetX = width - 10 - whole;

    const int beforeCaret = font.getWidth(Text::slice(paintedText, 0, caretPos));
    // The offset changes only when the caret leaves the visible part. On the left it comes back 40
    // pixels in; on the right, a width of 100 with 120 pixels before the caret gives -38, which
    // puts the caret at 82.
    if (beforeCaret + offsetX <= 0) {
        offsetX = 40 - beforeCaret;
    } else if (beforeCaret + offsetX >= width - kRightMargin) {
        offsetX = width - 10 - beforeCaret - 2 * TEXT_GAP_X;
    }
    offsetX = std::min(offsetX, 0);
}

void TField::commandPointer(int index, int /*subIndex*/) {
    // This route needs the focus, whereas the clear command in perform works without it.
    if (index == 0 && isFocus) clear();
}

void TField::perform(int idAction, const std::any& /*p*/) {
    if (idAction == kClearAction) clear();
}
