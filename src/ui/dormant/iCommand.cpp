/*
 * Runs a touch button from hit test to drawing. The updatePointer forms test the pointer against a
 * box around the button's centre and call perform, which passes the two indexes to the target
 * screen and then clears the pending input. The pressed look that paint draws comes from frameCmd,
 * which updatePointerShow refreshes.
 */
#include "ui/dormant/iCommand.h"

#include <algorithm>
#include <utility>

#include "app/GameCanvas.h"
#include "app/tScreen.h"
#include "game/dormant/PaintInfoGameScreen.h"
#include "graphics/StaticObj.h"
#include "graphics/mFont.h"
#include "ui/dialog/Dialog.h"
#include "windows/chat/ChatTextField.h"
#include "windows/dormant/AvMain.h"
#include "world/effect/FrameImage.h"

namespace {

constexpr int kSmallestBox = 28;
constexpr int kFixedMargin = 5, kScrolledMargin = 3;
constexpr int kCaptionRise = 6;

}  // namespace

// Both indexes are stored in eight bits, so they must lie between -128 and 127 to reach
// commandPointer unchanged.
iCommand::iCommand(std::string caption, int index, int subIndex, const Weak<tScreen>& target)
    : caption(std::move(caption)),
      Pointer(target),
      indexMenu(static_cast<std::int8_t>(index)),
      subIndex(static_cast<std::int8_t>(subIndex)) {}

void iCommand::setPos(int x, int y, const Ref<FrameImage>& frames, const std::string& newCaption) {
    setPosXY(x, y);
    caption = newCaption;
    fraImageCmd = frames;
    // Small frames still get a touch area of the minimum size: 20 by 40 gives a box of 28 by 40.
    wimgCmd = frames ? std::max(frames->frameWidth, kSmallestBox) : wButtonCmd;
    himgCmd = frames ? std::max(frames->frameHeight, kSmallestBox) : hButtonCmd;
}

void iCommand::setPos_ShowName(int x, int y, const Ref<FrameImage>& frames, const std::string& name, int dx, int dy) {
    clickCaption = name;
    xdich = dx;
    ydich = dy;
    setPos(x, y, frames, "");
}

void iCommand::setPosXY(int x, int y) {
    xCmd = x;
    yCmd = y;
}

void iCommand::setFraCaption(const Ref<FrameImage>& frames, int count, int first) {
    fraImgCaption = frames;
    // paint takes a remainder by nframe, so a count of zero would divide by zero there.
    nframe = std::max(count, 1);
    beginframe = first;
}

void iCommand::perform() const {
    if (Pointer) {
        Pointer->commandPointer(indexMenu, subIndex);
    } else if (!GameCanvas::currentDialog && ChatTextField::gI()->isShow) {
        // Without a target, an open chat field with no dialog over it keeps its keys and click,
        // since the clearing below is skipped.
        return;
    }
    GameCanvas::clearKeyPressed();
    GameCanvas::clearKeyHold();
    GameCanvas::isPointerClick = false;
}

bool iCommand::isUnderPointer(int cmx, int cmy, int margin) const {
    // The centre is in content coordinates, so the scroll is subtracted. Unscrolled, a centre of
    // 100, a width of 70 and a margin of 5 give a box that starts at 60 and is 80 wide.
    return isPosCmd() && GameCanvas::isPoint(xCmd - cmx - wimgCmd / 2 - margin, yCmd - cmy - himgCmd / 2 - margin,
                                             wimgCmd + 2 * margin, himgCmd + 2 * margin);
}

void iCommand::updatePointer() const {
    if (GameCanvas::isPointerDown && isUnderPointer(0, 0, kFixedMargin)) perform();
}

void iCommand::updatePointer(int cmx, int cmy) {
    updatePointerShow(cmx, cmy);
    if (GameCanvas::isPointerJustRelease && isUnderPointer(cmx, cmy, kScrolledMargin)) perform();
}

void iCommand::updatePointerShow(int cmx, int cmy) {
    frameCmd = GameCanvas::isPointerDown && isUnderPointer(cmx, cmy, kScrolledMargin) ? 1 : 0;
}

void iCommand::paint(mGraphics& g, int x, int y) const {
    if (isPosCmd()) {
        x = xCmd;
        y = yCmd;
    }
    if (const Ref<FrameImage> frames = fraImageCmd ? fraImageCmd : PaintInfoGameScreen::fraButton) {
        frames->drawFrame(frameCmd, x, y, mGraphics::TRANS_NONE, StaticObj::VCENTER_HCENTER, g);
    }
    if (fraImgCaption) {
        // Each frame lasts two ticks. With beginframe 4 and nframe 3, tick 10 gives 5 % 3 = 2 and
        // so frame 6.
        fraImgCaption->drawFrame(beginframe + GameCanvas::gameTick / 2 % nframe, x, y - kCaptionRise,
                                 mGraphics::TRANS_NONE, StaticObj::VCENTER_HCENTER, g);
    } else {
        AvMain::Font3dColor(g, caption, x, y - kCaptionRise, mFont::CENTER, mFont::WHITE);
    }
    if (frameCmd == 1) AvMain::Font3dColor(g, clickCaption, x + xdich, y + ydich, mFont::CENTER, mFont::WHITE);
}
