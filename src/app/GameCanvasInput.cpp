/*
 * Turns raw key codes and pointer events into the shared static flags. With the menu closed, a key
 * goes first to the dialog or the screen; unless a dialog took it, it then sets keyHold and
 * keyPressed by KeyIndex. The pointer handlers set the press, move and release flags, which the
 * hit tests combine with px and py. Presses are also counted and timed, for isPressGone and
 * isHoldPress.
 */
#include "app/GameCanvas.h"
#include "app/tScreen.h"
#include "core/KeyCode.h"
#include "core/Math.h"
#include "core/mSystem.h"
#include "ui/dialog/Dialog.h"
#include "ui/menu/Menu.h"
#include "windows/chat/ChatTextField.h"

namespace {

constexpr int kNoIndex = -1;
constexpr int kDragDistance = 10 * mGraphics::zoomLevel;
constexpr int kHoldMs = 800;

bool isDigit(int code) {
    return code >= '0' && code <= '9';
}

bool isTyped(int code) {
    constexpr int kUnitSeparator = 31;
    return isDigit(code) || (code >= 'A' && code <= 'z') || code == '\b' || code == '\n' || code == '\r' ||
           code == kUnitSeparator || code == ' ';
}

int arrowIndex(int code) {
    switch (code) {
        case KeyCode::kUp:
        case KeyCode::kAltUp: return KeyIndex::kUp;
        case KeyCode::kDown:
        case KeyCode::kAltDown: return KeyIndex::kDown;
        case KeyCode::kLeft: return KeyIndex::kLeft;
        case KeyCode::kRight: return KeyIndex::kRight;
        default: return kNoIndex;
    }
}

int indexOf(int code) {
    switch (code) {
        case '*': return KeyIndex::kStar;
        case '#': return KeyIndex::kHash;
        case '\n':
        case KeyCode::kFire: return KeyIndex::kFire;
        case KeyCode::kSoftLeft:
        case KeyCode::kF1: return KeyIndex::kSoftLeft;
        case KeyCode::kSoftRight:
        case KeyCode::kF2: return KeyIndex::kSoftRight;
        // A digit is its own index, so it shares a flag with the key of that number: '2' and the
        // up arrow both give 2, '5' and a newline both give 5.
        default: return isDigit(code) ? code - '0' : arrowIndex(code);
    }
}

// The digits that steer are plain text everywhere but on the map.
bool isSteeringDigit(int code) {
    return isDigit(code) && code != '0' && code != '7' && code != '9';
}

bool digitsSteer() {
    return GameCanvas::currentScreen->isGameScr && GameCanvas::isMoveNumberPad && !ChatTextField::gI()->isShow;
}

}  // namespace

void GameCanvas::keyPressedd(int keyCode) {
    lastTimePress = mSystem::currentTimeMillis();
    if (isTyped(keyCode)) keyAsciiPress = keyCode;
    mapKeyPresss(keyCode);
}

void GameCanvas::mapKeyPresss(int keyCode) {
    isPointerJustRelease = false;
    // An open menu keeps the key from both dialog and screen; only the flags below are set.
    if (!menu->showMenu) {
        if (currentDialog) {
            currentDialog->keyPress(keyCode);
            keyAsciiPress = 0;
            return;
        }
        currentScreen->keyPress(keyCode);
    }
    const int index = indexOf(keyCode);
    // On the map '2' sets flag 2 like the up arrow; elsewhere it stops here and sets nothing. '7'
    // stands for no direction and passes everywhere.
    if (index == kNoIndex || (isSteeringDigit(keyCode) && !digitsSteer())) return;
    keyHold[index] = true;
    keyPressed[index] = true;
}

void GameCanvas::keyReleasedd(int keyCode) {
    keyAsciiPress = 0;
    mapKeyReleasee(keyCode);
}

void GameCanvas::mapKeyReleasee(int keyCode) {
    const int index = indexOf(keyCode);
    if (index == kNoIndex) return;
    keyHold[index] = false;
    // Arrows leave no release flag, though the digits sharing their index do: '2' sets
    // keyReleased[2], the up arrow does not.
    if (arrowIndex(keyCode) == kNoIndex) keyReleased[index] = true;
}

bool GameCanvas::isKeyPressed(int index) {
    const bool pressed = keyPressed[index];
    keyPressed[index] = false;
    return pressed;
}

void GameCanvas::onPointerPressed(int x, int y) {
    isPointerJustDown = isPointerDown = isPointerClick = true;
    isPointerJustRelease = isPointerSelect = isPointerMove = false;
    lastTimePress = mSystem::currentTimeMillis();
    pressLayer = layerSeen;
    ++pressNumber;
    isFingerDown = true;
    pxFirst = pxLast = px = x;
    pyFirst = pyLast = py = y;
    // Nothing else empties the trail.
    listPoint.removeAllElements();
}

void GameCanvas::onPointerDragged(int x, int y) {
    // The distance is tested with px from the event before. At a zoomLevel of 1, a press at x 100
    // dragged to 115 only stores 115; the next event finds 15 >= 10 and starts the move, and
    // points join the trail from the one after that.
    if (isPointerMove) {
        listPoint.addElement(makeRef<Position>(x, y));
    } else if (Math::abs(px - pxLast) >= kDragDistance || Math::abs(py - pyLast) >= kDragDistance) {
        isPointerMove = isPointerDown = true;
        isPointerJustRelease = isPointerClick = false;
    }
    px = x;
    py = y;
    curPos = (curPos + 1) % arrPos.size();
    arrPos[curPos] = makeRef<Position>(x, y);
}

void GameCanvas::onPointerReleased(int x, int y) {
    // Has to be read before the next line resets both flags: a press that moved is no tap.
    if (!isPointerMove && !isPointerEnd) isPointerSelect = true;
    isPointerMove = isPointerEnd = isPointerDown = false;
    isPointerJustRelease = true;
    isFingerDown = false;
    px = x;
    py = y;
    clearKeyHold();
    clearKeyPressed();
}

bool GameCanvas::isPoint(int x, int y, int width, int height) {
    // An x of 10 with a width of 20 takes 10 to 30, so two boxes side by side both claim the edge
    // they share.
    return px >= x && px <= x + width && py >= y && py <= y + height;
}

bool GameCanvas::isPointerHoldIn(int x, int y, int width, int height) {
    return (isPointerDown || isPointerJustRelease) && isPoint(x, y, width, height);
}

bool GameCanvas::isPointSelect(int x, int y, int width, int height) {
    return isPointerJustRelease && isPoint(x, y, width, height);
}

bool GameCanvas::isPressGone(int press) {
    return press != pressNumber || (!isFingerDown && !isPointerJustRelease);
}

bool GameCanvas::isHoldPress() {
    // Keys and pointer share lastTimePress, and only time is measured: the answer stays true after
    // the key or finger is up.
    return mSystem::currentTimeMillis() - lastTimePress >= kHoldMs;
}

void GameCanvas::clearPointerEvent() {
    // The finger may still be down. pxLast and pyLast are kept, so further drag events far enough
    // out set isPointerDown and isPointerMove again.
    isPointerJustRelease = isPointerDown = isPointerClick = isPointerMove = false;
}

void GameCanvas::clearAllPointerEvent() {
    clearPointerEvent();
    isPointerSelect = isPointerJustDown = false;
}
