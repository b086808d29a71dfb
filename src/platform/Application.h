#pragma once

#include "platform/Input.h"

// What the host drives, always on the main thread. A frame is fixedTick, frame, the input events, one repaint.
class Application {
public:
    virtual ~Application() = default;

    virtual void start() = 0;
    virtual void fixedTick() = 0;
    virtual void frame() = 0;
    virtual void guiEvent(const GuiEvent& event) = 0;
    virtual void pause(bool paused) = 0;
    virtual void quit() = 0;
};
