/*
 * Gives the windows shared buttons, measures, dialogs and painting, and keeps the record of a
 * used-up press. usePress starts that record, isPressUsed moves it on and ends it, and
 * PointerHeldBack consults it to hide the pointer flags during a step and give them back
 * afterwards. The record is shared by the whole program, as there is one pointer for all windows.
 * Cell and tab sizes are read from the loaded pictures, so these must be there before a layout is
 * worked out.
 */
#include "windows/common/WindowKit.h"

#include "app/GameCanvas.h"
#include "app/tScreen.h"
#include "game/GameScr.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "graphics/Image.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "graphics/mGraphics.h"
#include "ui/Command.h"
#include "ui/Paint.h"
#include "ui/Scroll.h"
#include "world/character/Char.h"

namespace {

bool pressUsed = false;
// The tick in which the used press came up, or -1 while it is down. Commands clear the pointer when they act, so
// the down flag cannot tell a resting finger from a lifted one; the release flag, seen in its tick, can.
int releaseTick = -1;
// Steps inside a held-back one see no pointer, which says nothing of the press.
int heldDepth = 0;

void forgetRelease() {
    GameCanvas::isPointerClick = GameCanvas::isPointerJustRelease = GameCanvas::isPointerSelect = false;
}

void consumeAndPerform(const Ref<Command>& cmd) {
    // Consumed before the action runs, so that a screen or window the action opens does not take
    // the same tap.
    tScreen::consumeTap();
    // The action may drop its own button, which the temporary keeps alive.
    Ref<Command>(cmd)->performAction();
}

}  // namespace

// The picture's width is taken off the right edge: with right = 300 and a picture 20 wide, the
// button starts at 280.
void WindowKit::placeClose(const Ref<Command>& cmd, int right, int top) {
    const auto& picture = loadImageInterface::closeTab;
    cmd->setPos(right - Image::getWidth(picture), top, picture, picture);
}

int WindowKit::cellWidth() {
    return Image::getWidth(loadImageInterface::ImgItem);
}

int WindowKit::cellHeight() {
    return Image::getHeight(loadImageInterface::ImgItem);
}

int WindowKit::tabWidth() {
    return Image::getWidth(loadImageInterface::btnTab);
}

int WindowKit::tabHeight() {
    return Image::getHeight(loadImageInterface::btnTab);
}

int WindowKit::tabPitch() {
    return tabHeight() + 5;
}

Ref<Command> WindowKit::makeButton(const std::string& caption, const Weak<IActionListener>& listener, int action, int x,
                                   int y, const Ref<mBitmap>& picture, const Ref<mBitmap>& focusPicture) {
    auto button = makeRef<Command>(caption, listener, action, std::any(), x, y);
    button->setPos(x, y, picture, focusPicture);
    return button;
}

Ref<Command> WindowKit::makeWideButton(const std::string& caption, const Weak<IActionListener>& listener, int action,
                                       int x, int y) {
    return makeButton(caption, listener, action, x, y, loadImageInterface::img_use, loadImageInterface::img_use_focus);
}

Ref<Command> WindowKit::makeTabButton(const std::string& caption, const Weak<IActionListener>& listener, int action,
                                      int x, int y) {
    return makeButton(caption, listener, action, x, y, loadImageInterface::btnTab, loadImageInterface::btnTabFocus);
}

bool WindowKit::performIfTapped(const Ref<Command>& cmd) {
    if (!tScreen::getCmdPointerLast(cmd)) return false;
    consumeAndPerform(cmd);
    return true;
}

bool WindowKit::performIfTappedOrKey(const Ref<Command>& cmd, int keyIndex) {
    // A pressed key performs the command without looking at the pointer, and a tap made in the
    // same tick is consumed with it.
    if (!GameCanvas::isKeyPressed(keyIndex)) return performIfTapped(cmd);
    consumeAndPerform(cmd);
    return true;
}

void WindowKit::usePress() {
    pressUsed = true;
    // A finger already up has its release in this tick, so the press ends with the tick; with the
    // finger still down, -1 stands until isPressUsed sees the release.
    releaseTick = GameCanvas::isPointerDown ? -1 : GameCanvas::gameTick;
    forgetRelease();
}

// Asking also moves the record on, so it has to be asked in the tick of the release. A release in
// tick 105 sets releaseTick to 105 and the answer stays true through that tick; in tick 106 the
// numbers differ and the press is forgotten.
bool WindowKit::isPressUsed() {
    // Inside a hold the flags are hidden, so the record is read but left unchanged.
    if (!pressUsed || heldDepth > 0) return pressUsed;
    // Only a new press sets the click flag, which the used one has lost.
    if (GameCanvas::isPointerClick || (releaseTick >= 0 && releaseTick != GameCanvas::gameTick)) {
        pressUsed = false;
    } else if (GameCanvas::isPointerJustRelease) {
        releaseTick = GameCanvas::gameTick;
    }
    return pressUsed;
}

WindowKit::PointerHeldBack::PointerHeldBack(bool hold) {
    if (isPressUsed()) {
        // Cleared before the flags are taken, the click, release and select of a used press do not
        // come back with the destructor; the down and move states do.
        forgetRelease();
        hold = true;
    }
    held_ = hold;
    if (!held_) return;
    // A count rather than a flag, so that the end of an inner hold does not lift the outer one.
    ++heldDepth;
    using C = GameCanvas;
    pointer_ = HeldFlags<5>(
        {&C::isPointerDown, &C::isPointerClick, &C::isPointerJustRelease, &C::isPointerSelect, &C::isPointerMove});
}

// The press goes on beyond the step: the next tick must still see the finger down.
WindowKit::PointerHeldBack::~PointerHeldBack() {
    if (!held_) return;
    --heldDepth;
    pointer_.give();
}

void WindowKit::updateListUnder(const mVector<Ref<Command>>& buttons, Scroll& list) {
    const auto pressed =
        buttons.find([](const Ref<Command>& b) { return GameCanvas::isPoint(b->x, b->y, b->w, b->h); });
    // A drag that began in the list goes on scrolling it even while the finger passes over a
    // button.
    if (list.pointerIsDowning || !pressed) list.updateKey();
}

Ref<Scroll> WindowKit::makeUnselectedScroll() {
    auto scroll = makeRef<Scroll>();
    scroll->selectedItem = -1;
    return scroll;
}

void WindowKit::askYesNo(const std::string& question, const Weak<IActionListener>& listener, int action,
                         const std::any& subject) {
    // The subject travels inside the command, so a selection that changes while the question is
    // open does not change what is acted on. The other answer only closes the dialog.
    GameCanvas::startYesNoDlg(question, makeRef<Command>("Có", listener, action, subject),
                              makeRef<Command>("Không", GameCanvas::instance, GameCanvas::ENDDLG));
}

Ref<MenuIcon> WindowKit::iconBar() {
    return GameScr::gI()->guiMain->menuIcon;
}

void WindowKit::closeBarWindows() {
    // Goes through the bar's own close command, so it does the same as a tap on that button.
    iconBar()->cmdClose->performAction();
}

void WindowKit::returnToGame() {
    GameScr::gI()->resume();
}

void WindowKit::paintVeil(mGraphics& g) {
    const mGraphics::Saved saved(g);
    // With the translation reset, the veil covers the screen from its corner, wherever the caller
    // was painting.
    GameCanvas::resetTrans(g);
    g.setColor(0x000000, GameCanvas::opacityTab);
    g.fillRect(0, 0, GameCanvas::w, GameCanvas::h);
}

void WindowKit::paintCentred(mGraphics& g, const Ref<mBitmap>& picture, int x, int y) {
    g.drawImage(picture, x, y, mGraphics::HCENTER | mGraphics::VCENTER);
}

void WindowKit::paintDivider(mGraphics& g, const Ref<mBitmap>& tile, int x, int y, int count) {
    // A tile 10 wide, painted 3 times, stands at x, x + 9 and x + 18 and covers 28 rather than 30.
    // A count of zero paints nothing.
    for (int i = 0; i < count; ++i) g.drawImage(tile, x + i * (Image::getWidth(tile) - 1), y);
}

void WindowKit::paintHeading(mGraphics& g, const std::string& text, int x, int y) {
    paintCentred(g, loadImageInterface::imgName, x, y);
    mFont::tahoma_7b_white->drawString(g, text, x, y - 5, mFont::CENTER);
}

void WindowKit::paintPlayerRow(mGraphics& g, const Char& player, int x, int y, bool highlighted) {
    constexpr int kWidth = 160;
    Paint::PaintBGListQuest(x + 35, y, kWidth, g);
    // The highlight goes over the row's background but under the portrait, the plate and the
    // texts.
    if (highlighted) Paint::PaintBGListQuestFocus(x + 35, y, kWidth, g);
    paintCentred(g, loadImageInterface::charPic, x + 45, y + 20);
    paintCentred(g, loadImageInterface::imgName, x + 100, y + 15);
    mFont::tahoma_7_white->drawString(g, player.cName, x + 73, y + 8, mFont::LEFT);
    mFont::tahoma_7_white->drawString(g, "Level: " + std::to_string(player.clevel), x + 73, y + 24, mFont::LEFT);
}
