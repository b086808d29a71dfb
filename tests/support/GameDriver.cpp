/*
 * Turns simple actions into input events and runs the client's frames on the calling thread, with
 * a clock that only the driver moves. Every action ends up in tick(), which advances the clock,
 * calls the test's hook and lets the host run one frame. Game time thus depends on the number of
 * frames, not on the speed of the machine.
 */
#include "support/GameDriver.h"

#include <chrono>
#include <thread>

#include "graphics/mGraphics.h"
#include "platform/Clock.h"
#include "platform/Host.h"
#include "ui/Command.h"

namespace {

using Kind = InputEvent::Kind;

constexpr int kWarmUpFrames = 10;
constexpr int kDragSteps = 4;
constexpr auto kPatience = std::chrono::seconds(30);

InputEvent pointer(Kind kind, int x, int y) {
    // Events carry physical pixels: at a zoom level of 2, the logical position 100 becomes 200.
    return {.kind = kind, .x = x * mGraphics::zoomLevel, .y = y * mGraphics::zoomLevel};
}

}  // namespace

void GameDriver::startGame() {
    main_.start();
    running_ = true;
    tick(kWarmUpFrames);
}

void GameDriver::quitGame() {
    // The flag makes a second call harmless; a test may quit by itself before the destructor does.
    if (std::exchange(running_, false)) main_.quit();
}

void GameDriver::tick(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Three frames take 33 + 33 + 34 = 100 ms, exactly 30 a second. The count runs on between
        // calls, so single ticks add up the same way.
        Clock::advance(++frames_ % 3 == 0 ? 34 : 33);
        if (beforeFrame) beforeFrame();
        host().step(main_);
    }
}

bool GameDriver::tickUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames && !condition(); ++i) tick();
    // Asks once more after the loop, so the condition must not use up what it looks at.
    return condition();
}

bool GameDriver::waitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The game clock moves on 33 or 34 ms however little real time has passed, so game time
        // can run far ahead of the wait.
        tick();
    }
    return true;
}

// The first frame delivers the event, and the tick of the second acts on it.
void GameDriver::send(const InputEvent& event) {
    host().post(event);
    tick(2);
}

void GameDriver::pointerDown(int x, int y) {
    send(pointer(Kind::PointerDown, x, y));
}

void GameDriver::pointerMove(int x, int y) {
    send(pointer(Kind::PointerMove, x, y));
}

void GameDriver::pointerUp(int x, int y) {
    send(pointer(Kind::PointerUp, x, y));
}

void GameDriver::tap(int x, int y) {
    pointerDown(x, y);
    pointerUp(x, y);
}

void GameDriver::tap(const Command& command) {
    tap(command.x + command.w / 2, command.y + command.h / 2);
}

void GameDriver::drag(int fromX, int fromY, int toX, int toY) {
    pointerDown(fromX, fromY);
    for (int step = 1; step <= kDragSteps; ++step) {
        // Multiplies before dividing, so rounding does not add up and the last step lands on the
        // target: 0 to 10 goes through 2, 5, 7 and 10.
        pointerMove(fromX + (toX - fromX) * step / kDragSteps, fromY + (toY - fromY) * step / kDragSteps);
    }
    pointerUp(toX, toY);
}

void GameDriver::keyDown(HostKey key, bool shift) {
    send({.kind = Kind::KeyDown, .key = key, .shift = shift});
}

void GameDriver::keyUp(HostKey key) {
    send({.kind = Kind::KeyUp, .key = key});
}

void GameDriver::press(HostKey key, bool shift) {
    // Press and release are separate events of two frames each, so the client sees the key held in
    // between.
    keyDown(key, shift);
    keyUp(key);
}

void GameDriver::type(const std::string& text) {
    send({.kind = Kind::Text, .text = text});
}
