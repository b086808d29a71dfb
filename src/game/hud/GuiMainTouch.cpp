/*
 * Turns the pointer into movement and fire keys and draws the arrows that go with them. layOutPads
 * fixes the centres that the hit boxes and the painting share, so it has to run before either, and
 * after GameScr::gH is set. updateKeyTouchControl clears the light, reads the arrows or the stick,
 * then the fire square and the mail icon, and leaves in keyTouch the arrow that paintTouchControl
 * lights. restPadsAfterUnseenRelease covers a press that ended while the pads were not being
 * updated.
 */
#include <array>
#include <optional>

#include "app/GameCanvas.h"
#include "app/KeyIndex.h"
#include "game/GameScr.h"
#include "game/hud/GamePad.h"
#include "game/hud/GuiMain.h"
#include "graphics/StaticObj.h"
#include "graphics/loadImageInterface.h"
#include "windows/chat/ChatPrivate.h"
#include "windows/chat/OtherChar.h"
#include "windows/chat/TabChat.h"

namespace {

using Pictures = loadImageInterface;

// Values of tScreen::keyTouch.
constexpr int kLitNone = -1, kLitUp = 3, kLitLeft = 4, kLitFire = 5, kLitRight = 6;
constexpr int kFireZoneSize = 54;

// The press that the pads last saw down, until they see it up.
std::optional<int> padPress;

struct PadKey {
    int key;
    int light;
    Rect box;
};

// The side boxes span the whole arrow, the up box only the outer half of its upright one, and the
// corners fill the space above the sides. With a 40 by 30 picture, corner is 40 - 15 = 25: from 40
// above yCenter it reaches down to 15 above it, where the side boxes begin.
std::array<PadKey, 5> padKeys() {
    const int w = mGraphics::getImageWidth(Pictures::imgMoveNormal);
    const int h = mGraphics::getImageHeight(Pictures::imgMoveNormal);
    const int top = GuiMain::yU - w / 2, corner = w - h / 2;
    return {{
        {KeyIndex::kUp, kLitUp, {GuiMain::xU - h / 2, top, h, w / 2}},
        {KeyIndex::kUpLeft, kLitNone, {GuiMain::xU - h / 2 - w / 2, top, corner, corner}},
        {KeyIndex::kUpRight, kLitNone, {GuiMain::xU + h / 2, top, corner, corner}},
        {KeyIndex::kLeft, kLitLeft, {GuiMain::xL - w / 2, GuiMain::yL - h / 2, w, h}},
        {KeyIndex::kRight, kLitRight, {GuiMain::xR - w / 2, GuiMain::yR - h / 2, w, h}},
    }};
}

bool updateButtonPad() {
    bool touched = false;
    for (const PadKey& pad : padKeys()) {
        const bool hit = GameCanvas::isPointerHoldIn(pad.box.x, pad.box.y, pad.box.w, pad.box.h);
        if (hit && pad.light != kLitNone) tScreen::keyTouch = pad.light;
        touched |= hit;
        // With the pointer at rest the keys belong to the keyboard.
        if (GameCanvas::isPointerJustRelease) {
            // A release clears all five keys wherever the pointer is, so that none stays held.
            GameCanvas::keyHold[pad.key] = false;
        } else if (GameCanvas::isPointerDown) {
            // A finger that slides off an arrow lets go of its key in the same pass that holds the
            // next one.
            GameCanvas::keyHold[pad.key] = hit;
        }
    }
    return touched;
}

bool updateFireZone() {
    if (!GameCanvas::isPointerHoldIn(GameScr::gW - 50, GameScr::gH - 53, kFireZoneSize, kFireZoneSize)) return false;
    tScreen::keyTouch = kLitFire;
    // Holding only lights the button; the key press goes out on release inside the square.
    if (!GameCanvas::isPointerJustRelease) return false;
    GameCanvas::keyPressed[KeyIndex::kFire] = true;
    return true;
}

void updateMailIcon() {
    if (!GameCanvas::isPointerClick || !GameCanvas::isPoint(0, 68, 30, 30)) return;
    // Cleared so that the same click is not used again, even when nothing is unread and only the
    // window opens.
    GameCanvas::isPointerClick = false;
    TabChat::gI()->switchToMe();
    if (ChatPrivate::nTinChuaDoc <= 0) return;

    const auto& conversations = ChatPrivate::vOtherchar;
    const Ref<OtherChar> unread = conversations.find([](const Ref<OtherChar>& c) { return c->nTinChuaDoc > 0; });
    if (!unread) return;
    TabChat::gI()->indexRow = conversations.indexOf(unread);
    ChatPrivate::markRead(*unread);
}

void paintArrow(mGraphics& g, const Ref<mBitmap>& picture, int transform, int x, int y) {
    g.drawTransformed(picture, transform, x, y, StaticObj::VCENTER_HCENTER);
}

}  // namespace

void GuiMain::layOutPads() {
    const int w = mGraphics::getImageWidth(Pictures::imgMoveNormal);
    xCenter = xU = 3 * w / 2;
    yCenter = yL = yR = GameScr::gH - 28;
    xL = xCenter - w / 2;
    xR = xCenter + w / 2;
    yU = yCenter - w / 2;
    gamePad = makeRef<GamePad>();
}

bool GuiMain::updateKeyTouchControl() {
    keyTouch = kLitNone;
    padPress = GameCanvas::isPointerDown ? std::optional(GameCanvas::pressNumber) : std::nullopt;
    bool handled = false;
    if (isAnalog) {
        gamePad->update();
    } else {
        handled = updateButtonPad();
    }
    // The right side of |= is evaluated in any case, so the fire square is read even while an
    // arrow is held; a short-circuiting || would skip it.
    handled |= updateFireZone();
    updateMailIcon();
    return handled;
}

void GuiMain::restPadsAfterUnseenRelease() {
    if (!padPress || !GameCanvas::isPressGone(*padPress)) return;
    padPress.reset();
    keyTouch = kLitNone;
    if (gamePad) gamePad->ResetMove();
}

void GuiMain::paintTouchControl(mGraphics& g) {
    const struct {
        int light, transform, litTransform, x, y;
    } arrows[] = {{kLitLeft, mGraphics::TRANS_MIRROR, mGraphics::TRANS_ROT180, xL, yL},
                  {kLitRight, mGraphics::TRANS_NONE, mGraphics::TRANS_NONE, xR, yR},
                  {kLitUp, mGraphics::TRANS_MIRROR_ROT90, mGraphics::TRANS_MIRROR_ROT90, xU, yU}};

    GameScr::resetTranslate(g);
    for (const auto& arrow : arrows) {
        paintArrow(g, Pictures::imgMoveNormal, arrow.transform, arrow.x, arrow.y);
        if (keyTouch == arrow.light) paintArrow(g, Pictures::imgMoveFocus, arrow.litTransform, arrow.x, arrow.y);
    }
    g.drawImage(Pictures::imgMoveCenter, xCenter, yCenter, StaticObj::VCENTER_HCENTER);
}
