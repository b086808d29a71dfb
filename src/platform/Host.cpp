#include "platform/Host.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Font.h"
#include "platform/GameTime.h"
#include "platform/Keyboard.h"
#include "platform/KeyboardStrip.h"
#include "platform/Rect.h"
#include "platform/Settings.h"
#include "platform/Thread.h"
#include "platform/Window.h"

namespace fs = std::filesystem;

namespace {

using Kind = InputEvent::Kind;

constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / 30;
constexpr int kMaxCatchUp = 2;

volatile std::sig_atomic_t quitRequested = 0;

void checkFolders(const Settings& settings) {
    std::error_code error;
    if (!fs::is_regular_file(Files::resourcePath(Font::kResource), error)) {
        throw std::runtime_error("no resource pack in " + settings.assetDir + " (see --assets)");
    }
    if (fs::create_directories(settings.dataDir, error)) fs::permissions(settings.dataDir, fs::perms::owner_all, error);
    if (error) {
        throw std::runtime_error("cannot use the data folder \"" + settings.dataDir + "\": " + error.message() +
                                 " (see --data-dir)");
    }
}

bool isOnOpenStrip(const InputEvent& event) {
    const Rect& strip = KeyboardStrip::kArea;
    return Keyboard::current() && event.x >= strip.x && event.x < strip.x + strip.w && event.y >= strip.y &&
           event.y < strip.y + strip.h;
}

void catchSignals() {
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { quitRequested = 1; });
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace

Host::Host(const Settings& settings) {
    Settings::current() = settings;
    Thread::setName(Thread::kMainName);
    checkFolders(settings);
}

void Host::requestQuit() {
    quitRequested = 1;
}

void Host::run(Application& application) {
    catchSignals();
    Window window;
    Audio::openDevice();
    application.start();

    auto due = std::chrono::steady_clock::now();
    while (!quitRequested && window.poll([this](const InputEvent& event) { post(event); })) {
        step(application);
        window.setTextInput(Keyboard::current() != nullptr);
        window.present();
        due = std::max(due + kFrame, std::chrono::steady_clock::now() - (kMaxCatchUp - 1) * kFrame);
        std::this_thread::sleep_until(due);
    }
    application.quit();
    Audio::closeDevice();
}

void Host::post(const InputEvent& event) {
    if (event.kind == Kind::PointerMove && !queue_.empty() && queue_.back().kind == Kind::PointerMove)
        queue_.pop_back();
    queue_.push_back(event);
}

void Host::step(Application& application) {
    if (GameTime::scale() != 0) application.fixedTick();
    application.frame();
    deliverInput(application);
    application.guiEvent({.kind = GuiEvent::Kind::Repaint});
    if (const auto keyboard = Keyboard::current()) KeyboardStrip::paint(*keyboard);
}

// A press and its release never share a frame, so that the shortest click is still seen held for a tick.
void Host::deliverInput(Application& application) {
    pointer_.wentDown = pointer_.wentUp = false;
    for (bool frameIsFull = false; !frameIsFull && !queue_.empty(); queue_.pop_front()) {
        frameIsFull = deliver(application, queue_.front());
    }
    if (pointer_.isHeld || pointer_.wentUp)
        application.guiEvent({.kind = GuiEvent::Kind::Pointer, .pointer = pointer_});
}

bool Host::deliver(Application& application, const InputEvent& event) {
    switch (event.kind) {
        case Kind::PointerDown:
        case Kind::PointerMove:
        case Kind::PointerUp: return movePointer(event);
        case Kind::Pause:
        case Kind::Resume: application.pause(event.kind == Kind::Pause); return false;
        default: return sendKey(application, event);
    }
}

bool Host::movePointer(const InputEvent& event) {
    // The strip is drawn over the game, so what lies under it must not take a press on it. Its moves and release
    // then go like hovering, also once the strip has closed, or they would make a tap of their own.
    if (event.kind == Kind::PointerDown && isOnOpenStrip(event)) return false;
    // Hovering must not move the pointer: several windows react to its last position.
    if (!pointer_.isHeld && event.kind != Kind::PointerDown) return false;
    pointer_ = {.wentDown = event.kind == Kind::PointerDown,
                .isHeld = event.kind != Kind::PointerUp,
                .wentUp = event.kind == Kind::PointerUp,
                .x = event.x,
                .y = event.y};
    return event.kind != Kind::PointerMove;
}

bool Host::sendKey(Application& application, const InputEvent& event) {
    if (event.kind == Kind::KeyUp) {
        // Also while the keyboard is open, or a key held when it opened would stay down for good.
        if (keysDown_.erase(event.key)) application.guiEvent({.kind = GuiEvent::Kind::KeyUp, .key = event.key});
        return false;
    }
    if (const auto keyboard = Keyboard::current()) {
        KeyboardStrip::edit(*keyboard, event);
        return !keyboard->isActive();
    }
    if (event.kind != Kind::KeyDown) return false;
    keysDown_.insert(event.key);
    application.guiEvent({.kind = GuiEvent::Kind::KeyDown, .key = event.key, .shift = event.shift});
    return true;
}
