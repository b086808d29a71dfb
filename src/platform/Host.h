#pragma once

#include <deque>
#include <set>

#include "platform/Input.h"

class Application;
struct Settings;

// Drives the application: 30 frames a second in a window, or frame by frame without one.
class Host {
public:
    // Makes `settings` current and this thread the main one. Throws for a missing pack or an unusable data folder.
    explicit Host(const Settings& settings);

    // Opens the window and plays until it is closed or the process is asked to end.
    void run(Application& application);
    static void requestQuit();

    // Queues input for the coming frames.
    void post(const InputEvent& event);
    // One tick, the input that is due, and one repaint.
    void step(Application& application);

private:
    void deliverInput(Application& application);
    // Each is true when the game must see the event in a tick before it gets the next one.
    bool deliver(Application& application, const InputEvent& event);
    bool movePointer(const InputEvent& event);
    bool sendKey(Application& application, const InputEvent& event);

    std::deque<InputEvent> queue_;
    PointerState pointer_;
    // The keys whose press the game has seen.
    std::set<HostKey> keysDown_;
};
