/*
 * Shows a message in a box whose height depends on the text and on where its buttons are. setInfo
 * stores the text and commands and places the buttons, show makes the box current, and update
 * closes it by time, by countdown or by a tap outside. Painting, button placement and the tap test
 * share rise and drop, which are worked out afresh from y, info and the commands. loadbegin has to
 * come first, because the sizes are taken from the pictures.
 */
#include "ui/dialog/MsgDlg.h"

#include <algorithm>
#include <utility>

#include "app/GameCanvas.h"
#include "core/mSystem.h"
#include "graphics/Image.h"
#include "graphics/StaticObj.h"
#include "graphics/mFont.h"
#include "ui/text/TextLanguage.h"
#include "ui/text/mResources.h"

namespace {

constexpr int kBody = 0, kTitle = 1;
constexpr int kPressed = 0, kNormal = 1;
constexpr int kButtonTop = MsgDlg::h - 54;
constexpr int kLinesPerRow = 2;

// The picture is the left half of a strip across the middle of the canvas.
void paintMirrored(mGraphics& g, const Ref<mBitmap>& half, int centerY) {
    const int width = Image::getWidth(half);
    // A half 60 wide is centred at hw - 30 and its mirror at hw + 30, so they meet in the middle.
    g.drawImage(half, GameCanvas::hw - width / 2, centerY, StaticObj::VCENTER_HCENTER);
    g.drawTransformed(half, mGraphics::TRANS_MIRROR, GameCanvas::hw + width / 2, centerY, StaticObj::VCENTER_HCENTER);
}

}  // namespace

void MsgDlg::loadbegin() {
    // One index runs through both arrays, so imgbtnpopup needs at least as many places as
    // imgpopup.
    for (int i = 0; i < imgpopup.size(); ++i) {
        imgpopup[i] = GameCanvas::loadImage("/wood_bar" + std::to_string(i) + ".png");
        imgbtnpopup[i] = GameCanvas::loadImage("/btnpopup" + std::to_string(i) + ".png");
    }
}

void MsgDlg::setInfo(const std::string& message, Ref<Command> leftCmd, Ref<Command> centerCmd, Ref<Command> rightCmd) {
    // The text and all three commands have to be stored before a button is placed, since drop
    // depends on them.
    setMessage(message);
    left = std::move(leftCmd);
    center = std::move(centerCmd);
    right = std::move(rightCmd);

    const int buttonWidth = Image::getWidth(imgbtnpopup[kNormal]);
    if (!center) {
        // With buttons 80 wide, the left one starts at hw - 120 and the right one at hw + 40, a
        // button's width apart.
        placeButton(left, GameCanvas::hw - 3 * buttonWidth / 2);
        placeButton(right, GameCanvas::hw + buttonWidth / 2);
    } else if (left || right) {
        placeSoftKeys(-115, 45);
    } else {
        placeButton(center, GameCanvas::hw - buttonWidth / 2);
    }
}

void MsgDlg::setInfo(const std::string& message) {
    setMessage(message);
    // The commands stay, but a lone center is placed again because the new text can change drop.
    if (center && !left && !right) {
        center->x = GameCanvas::hw - 35;
        center->y = y + kButtonTop + drop();
    }
}

void MsgDlg::setMessage(const std::string& message) {
    info = mFont::tahoma_7_white->splitFontArray(message, w);
    text = message;
    y = GameCanvas::hh - h / 2 + 40;
    // Each message clears these, so setTimeLive has to come after setInfo.
    isWait = isDlgTime = false;
    showing = GameCanvas::newLayer();
}

void MsgDlg::placeButton(const Ref<Command>& command, int x) const {
    if (command) command->setPos(x, y + kButtonTop + drop(), imgbtnpopup[kNormal], imgbtnpopup[kPressed]);
}

void MsgDlg::setTimeLive(int time) {
    timeLive = time;
    isDlgTime = true;
    timestart = mSystem::currentTimeMillis();
}

void MsgDlg::pleasewait() {
    setInfo(mResources::PLEASEWAIT, nullptr, nullptr, nullptr);
    show();
}

void MsgDlg::show() {
    // No new layer is taken here, as setMessage has already done so.
    GameCanvas::currentDialog = this;
}

void MsgDlg::paint(mGraphics& g) {
    paintBox(g);
    paintMessage(g);
    Dialog::paint(g);
}

// Buttons in the box would cover a third line, so the box grows by rows of its body: upwards while its title stays
// on the screen, then downwards, taking its buttons along, while its bottom does.
int MsgDlg::extraRows() const {
    // True for a center alone or for side commands alone. Five lines then ask for (5 - 1) / 2 = 2
    // extra rows.
    const bool hasButtons = static_cast<bool>(center) != (left || right);
    return hasButtons ? std::max(0, (info.size() - 1) / kLinesPerRow) : 0;
}

int MsgDlg::rowPitch() {
    // One pixel less than the picture, so neighbouring rows overlap.
    return std::max(0, Image::getHeight(imgpopup[kBody]) - 1);
}

int MsgDlg::rise() const {
    const int pitch = rowPitch();
    if (pitch == 0) return 0;
    // How far the title reaches above the top of the box. With a title 40 high and a body 33 high
    // it is 16; at y 100 with 3 extra rows, 84 / 32 lets 2 rows go up, a rise of 64.
    const int titleAbove = Image::getHeight(imgpopup[kTitle]) / 2 - Image::getHeight(imgpopup[kBody]) / 8;
    return std::clamp((y - titleAbove) / pitch, 0, extraRows()) * pitch;
}

int MsgDlg::drop() const {
    const int pitch = rowPitch();
    if (pitch == 0) return 0;
    const int bodyHeight = Image::getHeight(imgpopup[kBody]);
    const int bottom = y + bodyHeight + pitch + bodyHeight / 2;
    // In the same case bottom is 181, so a canvas 240 high has room for 59 / 32 = 1 row, the one
    // that rise left over. The upper bound cannot be negative, since rise takes at most extraRows.
    return std::clamp((GameCanvas::h - bottom) / pitch, 0, extraRows() - rise() / pitch) * pitch;
}

int MsgDlg::shownExtraRows() const {
    const int pitch = rowPitch();
    return pitch == 0 ? 0 : (rise() + drop()) / pitch;
}

void MsgDlg::paintBox(mGraphics& g) const {
    const int bodyHeight = Image::getHeight(imgpopup[kBody]);
    const int top = y - rise();
    paintMirrored(g, imgpopup[kTitle], top + bodyHeight / 8);
    mFont::tahoma_10b->drawString(g, TextLanguage::m_txt_thong_bao, GameCanvas::hw, top - bodyHeight / 3,
                                  mFont::CENTER);
    for (int row = 0; row < 2 + shownExtraRows(); ++row) {
        paintMirrored(g, imgpopup[kBody], top + bodyHeight + row * (bodyHeight - 1));
    }
}

void MsgDlg::paintMessage(mGraphics& g) const {
    const mFont& font = *mFont::tahoma_7_white;
    const int lineHeight = mFont::tahoma_8b->getHeight();
    const int top = y - rise() + (h - lineHeight * (info.size() == 1 ? 1 : 2)) / 2 - (isWait ? 10 : 18);
    if (isPaintCham) {
        // Tick 25 gives 2 dots; padding to 3 characters keeps the length of the centred text
        // constant.
        std::string dots(static_cast<std::size_t>(GameCanvas::gameTick / 10 % 4), '.');
        dots.resize(3, ' ');
        font.drawString(g, text + dots, GameCanvas::hw, top - 10, mFont::CENTER);
        return;
    }
    for (int i = 0; i < info.size(); ++i) {
        const int pastButtons = i < kLinesPerRow * (1 + shownExtraRows()) ? 0 : font.getHeight();
        font.drawString(g, info[i], GameCanvas::hw, top - 6 + i * (lineHeight + 4) + pastButtons, mFont::CENTER);
    }
}

void MsgDlg::update() {
    // Whole seconds are compared, so a timeLive of 3 closes the box once 4000 ms have passed.
    if (isDlgTime && (mSystem::currentTimeMillis() - timestart) / 1000 > timeLive) {
        GameCanvas::endDlg();
    } else if (isWait && timeShow > 0) {
        if (--timeShow == 1) {
            GameCanvas::endDlg();
            timeShow = 0;
        }
    } else if (isTappedOutside()) {
        // The tap is dropped before closing, so that it does not act on what lies beneath.
        GameCanvas::clearPointerEvent();
        GameCanvas::endDlg();
    }
    Dialog::update();
}

bool MsgDlg::isTappedOutside() const {
    // The picture is the left half of the title, so its full width is half of the box.
    const int half = Image::getWidth(imgpopup[kTitle]);
    const int height = 3 * Image::getHeight(imgpopup[kTitle]) + rise() + drop();
    return GameCanvas::isPointerJustRelease &&
           !GameCanvas::isPoint(GameCanvas::hw - half, y - rise(), 2 * half, height);
}
