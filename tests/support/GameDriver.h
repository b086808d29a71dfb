#pragma once

#include <functional>
#include <string>

#include "app/Main.h"
#include "platform/Input.h"
#include "support/Sandbox.h"

class Command;

// Plays the real client by pointer and key. Positions are logical pixels. Every action runs the frames that
// the game needs to see it.
class GameDriver : public Sandbox {
public:
    ~GameDriver() override { quitGame(); }

    // Change Settings::current() before this.
    void startGame();
    void quitGame();

    // Each is a whole frame: tick, room events, input, binary messages, paint; the clock moves on by a 30th second.
    void tick(int frames = 1);
    std::function<void()> beforeFrame;
    // Runs frames until the condition holds; false if it never does. For what the client does by itself.
    [[nodiscard]] bool tickUntil(const std::function<bool()>& condition, int maxFrames = 1000);
    // The same for what a real socket brings: it lets other threads run, and gives up after some real seconds.
    [[nodiscard]] bool waitFor(const std::function<bool()>& condition);

    void pointerDown(int x, int y);
    void pointerMove(int x, int y);
    void pointerUp(int x, int y);
    void tap(int x, int y);
    void tap(const Command& command);
    void drag(int fromX, int fromY, int toX, int toY);

    void keyDown(HostKey key, bool shift = false);
    void keyUp(HostKey key);
    void press(HostKey key, bool shift = false);
    // Types into the open on-screen keyboard; press Return to close it.
    void type(const std::string& text);

private:
    void send(const InputEvent& event);

    Main main_;
    bool running_ = false;
    int frames_ = 0;
};
