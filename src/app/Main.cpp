/*
 * Drives the client from the host's callbacks. start builds the midlet once; fixedTick then sits
 * out a short warm-up, after which it updates the game and guiEvent begins to pass on input and
 * painting. An event first delivers its input, then lets the session update, and paints last, so a
 * repaint comes after both. Work done in frame does not wait for the warm-up.
 */
#include "app/Main.h"

#include "account/AccountServices.h"
#include "app/GameCanvas.h"
#include "app/GameMidlet.h"
#include "app/ScaleGUI.h"
#include "app/dormant/Net.h"
#include "core/DataInputStream.h"
#include "core/MyKeyMap.h"
#include "core/Rms.h"
#include "core/dormant/SMS.h"
#include "graphics/Image.h"
#include "net/Session_ME.h"
#include "platform/Log.h"
#include "platform/Thread.h"
#include "ui/input/TField.h"
#include "ui/input/TouchScreenKeyboardGame.h"
#include "ui/input/ipKeyboard.h"

namespace {

constexpr int kWarmUpTicks = 10;

int pressedCode(const GuiEvent& event) {
    // These two are the only shifted signs made here; any other key goes to MyKeyMap without its
    // shift state.
    if (event.shift && event.key == HostKey{'-'}) return '_';
    if (event.shift && event.key == HostKey{'2'}) return '@';
    return MyKeyMap::map(event.key);
}

void sendPointer(const PointerState& pointer) {
    GameCanvas& canvas = *GameMidlet::gameCanvas;
    const int y = pointer.y + mGraphics::zoomLevel * mGraphics::addYWhenOpenKeyBoard;
    // One event may carry more than one of these, and this order keeps a quick tap whole: press,
    // then drag, then release.
    if (pointer.wentDown) canvas.pointerPressed(pointer.x, y);
    if (pointer.isHeld) canvas.pointerDragged(pointer.x, y);
    if (pointer.wentUp) canvas.pointerReleased(pointer.x, y);
}

}  // namespace

Main::~Main() {
    // main is a raw pointer and must not outlive its object; if it points to another root, it is
    // left alone.
    if (main == this) main = nullptr;
}

void Main::start() {
    if (started) return;
    Thread::setName(Thread::kMainName);
    mainThreadName = Thread::name();
    started = true;
    level = Rms::loadRMSInt("levelScreenKN");
    ScaleGUI::initScaleGUI();
    tMidlet = makeRef<GameMidlet>();
    AccountServices::start();
}

void Main::fixedTick() {
    // Runs during the warm-up too, unlike the rest of the tick.
    Rms::update();
    if (!isRun) {
        // cout reaches 1 to 9 on the first nine ticks, which return here; the tenth goes on and
        // does a full update.
        if (++cout < kWarmUpTicks) return;
        isRun = true;
        deriveDeviceFlags();
        if (!main) main = this;
    }
    ipKeyboard::update();
    GameMidlet::gameCanvas->update();
    TField::closeAbandonedKeyboard();
    Image::update();
    DataInputStream::update();
    SMS::update();
    guarded("web request", Net::update);
}

void Main::frame() {
    guarded("account services", AccountServices::frame);
}

void Main::guiEvent(const GuiEvent& event) {
    if (!isRun) return;
    guarded("input", [&] { checkInput(event); });
    guarded("game server", Session_ME::update);
    if (event.kind != GuiEvent::Kind::Repaint) return;
    guarded("paint", [&] { GameMidlet::gameCanvas->paint(g); });
    // The same g serves every repaint, so it is reset for the next one.
    g.reset();
}

void Main::checkInput(const GuiEvent& event) {
    switch (event.kind) {
        case GuiEvent::Kind::Pointer: sendPointer(event.pointer); break;
        case GuiEvent::Kind::KeyDown:
            // A code of 0 stands for no key, and nothing is sent for it.
            if (const int code = pressedCode(event)) GameCanvas::keyPressedd(code);
            break;
        case GuiEvent::Kind::KeyUp:
            if (const int code = MyKeyMap::map(event.key)) GameCanvas::keyReleasedd(code);
            break;
        case GuiEvent::Kind::Repaint: break;
    }
}

void Main::pause(bool /*paused*/) {
    // The flag is ignored, so the keyboard closes whether the call says paused or not.
    closeKeyBoard();
}

void Main::closeKeyBoard() {
    if (!TouchScreenKeyboardGame::visible || !TField::kb) return;
    TField::kb->active = false;
    TField::kb = nullptr;
}

void Main::quit() {
    Log::warning("APP QUIT");
    Session_ME::gI()->close();
    AccountServices::stop();
}
